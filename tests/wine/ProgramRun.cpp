/*
 * Starts a copy of the program beside its test files and then watches it from outside, by its
 * process id. A window of the program is found by going through the top-level windows for a
 * visible one of that process and a given class, and the error stream is read back from a file.
 * programFile must be set before a run is constructed.
 */
#include "ProgramRun.h"

#include "frontend/win32/MainWindowClass.h"

namespace winetests {

std::filesystem::path programFile;

namespace {

struct Search {
    DWORD ProcessId;
    const wchar_t* ClassName;
    HWND Found;
};

// Returning FALSE ends the enumeration at the first match; with no match, Found stays null.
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

    // TRUE makes the handle inheritable, without which the started process could not write through
    // it.
    SECURITY_ATTRIBUTES inherited = {sizeof inherited, nullptr, TRUE};
    const HANDLE errors = CreateFileW((work_.Path() / "errors.txt").wstring().c_str(), GENERIC_WRITE, FILE_SHARE_READ,
                                      &inherited, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    try {
        process_.emplace(program, L"", tests::StartedProgram::Options{files.Path(), errors, showCommand});
    } catch (...) {
        CloseHandle(errors);
        throw;
    }
    CloseHandle(errors);
}

HWND ProgramRun::Window()
{
    // Up to 1000 waits of 10 ms make the 10 s. The wait for the exit doubles as the pause, so a
    // program that ends early gives null at once.
    for (int attempt = 0; attempt < 1000; ++attempt) {
        if (const HWND window = WindowOfProcess(process_->Id(), win32ui::MainWindowClass))
            return window;
        if (process_->WaitForExit(10))
            return nullptr;
    }
    return nullptr;
}

std::optional<DWORD> ProgramRun::WaitForExit(DWORD milliseconds)
{
    return process_->WaitForExit(milliseconds);
}

bool ProgramRun::ShowsABox() const
{
    // #32770 is the system's dialog class, so another visible dialog of the program would count
    // too.
    return WindowOfProcess(process_->Id(), L"#32770") != nullptr;
}

std::string ProgramRun::ErrorOutput() const
{
    return work_.Read("errors.txt").value_or("");
}

}  // namespace winetests
