#include "FuzzSupport.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace fuzz {

namespace {

void RemoveScratchDirectory()
{
    std::error_code ignored;
    std::filesystem::remove_all(ScratchDirectory(), ignored);
}

}  // namespace

const std::filesystem::path& ScratchDirectory()
{
    static const std::filesystem::path directory = [] {
        auto path = std::filesystem::temp_directory_path() / ("brimsel-fuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(path);
        return path;
    }();
    static const bool removedAtExit = std::atexit(RemoveScratchDirectory) == 0;
    (void)removedAtExit;
    return directory;
}

platform::FilePath ScratchFilePath()
{
    return platform::FilePath(ScratchDirectory().string());
}

void WriteScratchFile(const char* name, std::string_view bytes)
{
    std::ofstream file(ScratchDirectory() / name, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    Require(static_cast<bool>(file.flush()), "the scratch file could not be written");
}

void Require(bool holds, const char* what)
{
    if (holds)
        return;
    std::fprintf(stderr, "Invariant broken: %s\n", what);
    std::abort();
}

}  // namespace fuzz
