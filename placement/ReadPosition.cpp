#include "placement/ReadPosition.h"

#include "placement/PositionFile.h"
#include "platform/TextFileReader.h"

namespace placement {

SavedPosition ReadPosition(const std::filesystem::path& directory)
{
    SavedPosition position;
    position.File = PositionFilePath(directory);
    platform::TextFileReader reader(position.File);
    position.SavedTop = reader.ReadNumber();
    position.SavedLeft = reader.ReadNumber();
    return position;
}

}  // namespace placement
