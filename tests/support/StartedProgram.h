#pragma once

#include <windows.h>

#include <filesystem>
#include <optional>
#include <string>

namespace tests {

// A program that a Windows test started as a process of its own. A process that still runs when
// the object goes is ended, so that none outlives its test.
class StartedProgram {
public:
    struct Options {
        std::filesystem::path workingDirectory;  // empty: the test's own
        HANDLE errorOutput = nullptr;            // the process's error stream, inherited; null: none
        std::optional<WORD> showCommand;         // as a shortcut's "Run:" gives it
    };

    // Starts `program` with the command line's `arguments` after its quoted name; throws
    // std::runtime_error, naming the program, where it cannot be started.
    StartedProgram(const std::filesystem::path& program, const std::wstring& arguments, const Options& options);
    StartedProgram(const std::filesystem::path& program, const std::wstring& arguments);
    ~StartedProgram();
    StartedProgram(const StartedProgram&) = delete;
    StartedProgram& operator=(const StartedProgram&) = delete;

    DWORD Id() const { return process_.dwProcessId; }

    // The exit status, once the process has ended within `milliseconds`.
    std::optional<DWORD> WaitForExit(DWORD milliseconds);
    // Ends the process with the exit status `status`, and waits until it has ended.
    void Kill(UINT status);

private:
    PROCESS_INFORMATION process_{};
};

}  // namespace tests
