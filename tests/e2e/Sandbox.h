#pragma once

#include <filesystem>
#include <string>

#include "tests/support/TestFiles.h"

namespace e2e {

// The bytes of any file, the program's logs among them; empty where it cannot be read.
std::string FileBytes(const std::filesystem::path& file);

// A fresh directory tree for one test, removed when the test ends: `ProgramDirectory()` holds the
// installed program and its data files, the files that Write() and Read() name; `WorkDirectory()`
// the X server's and the program's logs and a home directory, so that nothing but the program's own
// files lands beside the program.
class Sandbox : public tests::TestDirectory {
public:
    Sandbox();

    const std::filesystem::path& ProgramDirectory() const { return Path(); }
    std::filesystem::path WorkDirectory() const { return Root() / "work"; }
    std::filesystem::path Home() const { return Root() / "work" / "home"; }
    std::filesystem::path Runtime() const { return Root() / "work" / "runtime"; }  // XDG_RUNTIME_DIR

    // Hands the program's directory, its files, the home and the runtime directory to another user,
    // so that the program can run as that user (the files written so far included).
    void GiveTo(unsigned uid, unsigned gid) const;
};

}  // namespace e2e
