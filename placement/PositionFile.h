#pragma once

#include "platform/FilePath.h"

namespace placement {

inline constexpr const char* PositionFileName = "ichi.txt";

inline platform::FilePath PositionFilePath(const platform::FilePath& directory)
{
    return directory / PositionFileName;
}

}  // namespace placement
