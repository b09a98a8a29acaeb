#include "ProgramRun.h"

#include <stdexcept>

#include "frontend/win32/MainWindowClass.h"

namespace winetests {

std::filesystem::path programFile;

namespace {

struct Search {
    DWORD ProcessId;
    const wchar_t* ClassName;
    HWND Found;
};

BOOL CALLBACK FindOfProcess(HWND window, LPARAM search)
{
    auto& wanted = *reinterpret_cast<Search*>(search);
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    wchar_t className[64] = {};
    GetClassNameW(window, className, 64);
    if (processId != wanted.ProcessId || lstrcmpW(className, wanted.ClassName) != 0 || !IsWindowVisible(window))
        return TRUE;
    wanted.Found = window;
    return FALSE;
}

HWND WindowOfProcess(DWORD processId, const wchar_t* className)
{
    Search search{processId, className, nullptr};
    EnumWindows(FindOfProcess, reinterpret_cast<LPARAM>(&search));
    return search.Found;
}

}  // namespace

ProgramRun::ProgramRun(const tests::TestDirectory& files, WORD showCommand)
{
    const std::filesystem::path program = files.Path() / programFile.filename();
    std::filesystem::copy_file(programFile, program, std::filesystem::copy_options::overwrite_existing);

    SECURITY_ATTRIBUTES inherited = {sizeof inherited, nullptr, TRUE};
    const HANDLE errors = CreateFileW((work_.Path() / "errors.txt").wstring().c_str(), GENERIC_WRITE, FILE_SHARE_READ,
                                      &inherited, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW | STARTF_USESTDHANDLES;
    startup.wShowWindow = showCommand;
    startup.hStdError = errors;
    std::wstring commandLine = L"\"" + program.wstring() + L"\"";
    const bool started = CreateProcessW(program.wstring().c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0,
                                        nullptr, files.Path().wstring().c_str(), &startup, &process_);
    CloseHandle(errors);
    if (!started)
        throw std::runtime_error("cannot start " + program.string());
}

ProgramRun::~ProgramRun()
{
    if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) {
        TerminateProcess(process_.hProcess, 99);
        WaitForSingleObject(process_.hProcess, 10000);
    }
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
}

HWND ProgramRun::Window()
{
    for (int attempt = 0; attempt < 1000; ++attempt) {
        if (const HWND window = WindowOfProcess(process_.dwProcessId, win32ui::MainWindowClass))
            return window;
        if (WaitForSingleObject(process_.hProcess, 10) != WAIT_TIMEOUT)
            return nullptr;
    }
    return nullptr;
}

std::optional<DWORD> ProgramRun::WaitForExit(DWORD milliseconds)
{
    if (WaitForSingleObject(process_.hProcess, milliseconds) != WAIT_OBJECT_0)
        return std::nullopt;
    DWORD status = 0;
    GetExitCodeProcess(process_.hProcess, &status);
    return status;
}

bool ProgramRun::ShowsABox() const
{
    return WindowOfProcess(process_.dwProcessId, L"#32770") != nullptr;
}

std::string ProgramRun::ErrorOutput() const
{
    return work_.Read("errors.txt").value_or("");
}

}  // namespace winetests
