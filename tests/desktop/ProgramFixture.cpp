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
    WriteFile(Path() / "nittei.txt", schedule);
    WriteFile(Path() / "ichi.txt", position);
}

std::filesystem::path ProgramFolder::Path() const
{
    return std::filesystem::path(directory_.path().toStdString());
}

}  // namespace desktoptests
