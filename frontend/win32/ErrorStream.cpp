#include "frontend/win32/ErrorStream.h"

#include <windows.h>

#include "platform/ErrorMessage.h"
#include "textfile/win32/WideText.h"

namespace win32ui {

// A console takes UTF-16, whatever its code page; a file or a pipe gets UTF-8.
void WriteErrorLine(const std::string& message)
{
    const HANDLE stream = GetStdHandle(STD_ERROR_HANDLE);
    const std::string line = platform::OneLine(message) + "\n";
    DWORD mode = 0;
    DWORD written = 0;
    if (GetConsoleMode(stream, &mode)) {
        const std::wstring wide = textfile::Utf8ToWide(line);
        WriteConsoleW(stream, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
    } else {
        WriteFile(stream, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
    }
}

}  // namespace win32ui
