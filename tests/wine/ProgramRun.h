#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <windows.h>

#include "tests/support/StartedProgram.h"
#include "tests/support/TestFiles.h"

namespace winetests {

// The Windows program that the tests run, as given on their command line.
extern std::filesystem::path programFile;

// The program as a process of its own, copied into a test directory beside its files and started
// there with a show command, as a shortcut's "Run:" or `start /max` gives it. Its error stream goes
// to errors.txt in the work directory that this run makes. A process still running at the end is
// ended.
class ProgramRun {
public:
    ProgramRun(const tests::TestDirectory& files, WORD showCommand);
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    // The program's main window once it shows; null after 10 s without it.
    HWND Window();
    // The exit status, once the process has ended within `milliseconds`.
    std::optional<DWORD> WaitForExit(DWORD milliseconds);
    // Whether a message box of the program shows.
    bool ShowsABox() const;
    std::string ErrorOutput() const;

private:
    tests::TestDirectory work_;
    std::optional<tests::StartedProgram> process_;
};

}  // namespace winetests
