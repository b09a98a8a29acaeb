/*
 * Starts a process from a program path and an argument string, and keeps its process and thread
 * handles for as long as the object lives. Waiting, killing and the destructor all work through
 * the process handle, which stays valid after the process ends, so they may follow one another in
 * any order.
 */
#include "StartedProgram.h"

#include <stdexcept>

namespace tests {

namespace {

// Long enough for any end that Windows reports; a process that never ends does not hold the test.
constexpr DWORD EndingMilliseconds = 10000;

}  // namespace

StartedProgram::StartedProgram(const std::filesystem::path& program, const std::wstring& arguments,
                               const Options& options)
{
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    if (options.showCommand) {
        startup.dwFlags |= STARTF_USESHOWWINDOW;
        startup.wShowWindow = *options.showCommand;
    }
    if (options.errorOutput) {
        // This flag covers all three standard streams, so input and output go over as the null
        // handles of the zeroed structure.
        startup.dwFlags |= STARTF_USESTDHANDLES;
        startup.hStdError = options.errorOutput;
    }
    // CreateProcessW may write into its command line, hence a string of its own; the quotes keep a
    // path with spaces as one argument.
    std::wstring commandLine = L"\"" + program.wstring() + L"\"";
    if (!arguments.empty())
        commandLine += L" " + arguments;
    const std::wstring directory = options.workingDirectory.wstring();
    if (!CreateProcessW(program.wstring().c_str(), commandLine.data(), nullptr, nullptr,
                        options.errorOutput ? TRUE : FALSE, 0, nullptr, directory.empty() ? nullptr : directory.c_str(),
                        &startup, &process_))
        throw std::runtime_error("cannot start " + program.string() + ": error " + std::to_string(GetLastError()));
}

StartedProgram::StartedProgram(const std::filesystem::path& program, const std::wstring& arguments)
    : StartedProgram(program, arguments, Options{})
{
}

StartedProgram::~StartedProgram()
{
    // A wait of zero only asks whether the process still runs.
    if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) {
        TerminateProcess(process_.hProcess, 1);
        // TerminateProcess returns before the process is gone.
        WaitForSingleObject(process_.hProcess, EndingMilliseconds);
    }
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
}

std::optional<DWORD> StartedProgram::WaitForExit(DWORD milliseconds)
{
    if (WaitForSingleObject(process_.hProcess, milliseconds) != WAIT_OBJECT_0)
        return std::nullopt;
    DWORD status = 0;
    // Asked only after the process has ended, so a status of 259 is a real one and not
    // STILL_ACTIVE.
    GetExitCodeProcess(process_.hProcess, &status);
    return status;
}

void StartedProgram::Kill(UINT status)
{
    TerminateProcess(process_.hProcess, status);
    WaitForSingleObject(process_.hProcess, EndingMilliseconds);
}

}  // namespace tests
