#include "tests/desktop/ProgramFixture.h"

#include <fstream>

namespace desktoptests {

namespace {

void WriteFile(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace

ProgramFolder::ProgramFolder(const std::string& schedule, const std::string& position)
{
    WriteFile(Directory() / "nittei.txt", schedule);
    WriteFile(Directory() / "ichi.txt", position);
}

std::filesystem::path ProgramFolder::Directory() const
{
    return std::filesystem::path(directory_.path().toStdString());
}

platform::FilePath ProgramFolder::Path() const
{
    return platform::FilePath(directory_.path().toStdString());
}

}  // namespace desktoptests
