#include "frontend/win32/FatalErrorBox.h"

#include "app/WindowDescription.h"
#include "platform/ErrorMessage.h"
#include "textfile/win32/WideText.h"

namespace win32ui {

namespace {

// Where the program was started from a console or with its output kept; a program started from
// the desktop has no error stream, and the write goes nowhere. A console takes UTF-16, whatever its
// code page; a file or a pipe gets UTF-8.
void WriteErrorLine(const std::string& message)
{
    const HANDLE stream = GetStdHandle(STD_ERROR_HANDLE);
    const std::string line = platform::OneLine(message) + "\n";
    DWORD mode = 0;
    DWORD written = 0;
    if (GetConsoleMode(stream, &mode)) {
        const std::wstring wide = platform::Utf8ToWide(line);
        WriteConsoleW(stream, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
    } else {
        WriteFile(stream, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
    }
}

}  // namespace

void ShowFatalErrorBox(HWND owner, const std::string& message)
{
    WriteErrorLine(message);
    const std::wstring text = platform::Utf8ToWide(message);
    const std::wstring caption = platform::Cp932ToWide(app::WindowDescription.Form.Caption);
    MessageBoxW(owner, text.c_str(), caption.c_str(), MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
}

}  // namespace win32ui
