#pragma once

#include "platform/FilePath.h"
#include "platform/ProgramDirectory.h"

namespace placement {

inline platform::FilePath PositionFilePath(const platform::FilePath& directory)
{
    return directory / platform::PositionFileName;
}

}  // namespace placement
