#include "tests/desktop/ProgramFixture.h"

namespace desktoptests {

ProgramFolder::ProgramFolder(const std::string& schedule, const std::string& position)
{
    directory_.Write("nittei.txt", schedule);
    directory_.Write("ichi.txt", position);
}

std::filesystem::path ProgramFolder::Directory() const
{
    return directory_.Path();
}

platform::FilePath ProgramFolder::Path() const
{
    return tests::FilePathOf(directory_.Path());
}

}  // namespace desktoptests
