#include "placement/SavePosition.h"

#include "placement/PositionFile.h"
#include "textfile/TextFileWriter.h"

namespace placement {

void SavePosition(const platform::FormWindow& window, const platform::ProgramDirectory& directory)
{
    platform::TextFileWriter writer(PositionFilePath(directory.Path()));
    writer.WriteNumberLine(window.Top());
    writer.WriteNumberLine(window.Left());
    writer.Commit();
}

}  // namespace placement
