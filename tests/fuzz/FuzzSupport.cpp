#include "FuzzSupport.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/support/TestFiles.h"

namespace fuzz {

namespace {

// Removed with everything in it as the process exits.
const tests::TestDirectory& Scratch()
{
    static const tests::TestDirectory directory;
    return directory;
}

}  // namespace

const std::filesystem::path& ScratchDirectory()
{
    return Scratch().Path();
}

platform::FilePath ScratchFilePath()
{
    return tests::FilePathOf(ScratchDirectory());
}

void WriteScratchFile(const char* name, std::string_view bytes)
{
    Scratch().Write(name, std::string(bytes));
}

void Require(bool holds, const char* what)
{
    if (holds)
        return;
    std::fprintf(stderr, "Invariant broken: %s\n", what);
    std::abort();
}

}  // namespace fuzz
