#include "placement/ReadPosition.h"

#include "placement/PositionFile.h"
#include "textfile/TextFileReader.h"

namespace placement {

SavedPosition ReadPosition(const platform::FilePath& directory)
{
    SavedPosition position;
    position.File = PositionFilePath(directory);
    textfile::TextFileReader reader(position.File);
    position.SavedTop = reader.ReadNumber();
    position.SavedLeft = reader.ReadNumber();
    return position;
}

}  // namespace placement
