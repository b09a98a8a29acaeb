#pragma once

#include <filesystem>

namespace placement {

inline constexpr const char* PositionFileName = "ichi.txt";

inline std::filesystem::path PositionFilePath(const std::filesystem::path& directory)
{
    return directory / PositionFileName;
}

}  // namespace placement
