#include "platform/win32/FatalErrorBox.h"

#include <string>

#include "app/WindowDescription.h"
#include "platform/win32/WideText.h"

namespace win32ui {

void ShowFatalErrorBox(HWND owner, const char* message)
{
    // Also where the program was started from a console or with its output kept; a program
    // started from the desktop has no error stream, and the write goes nowhere.
    const std::string line = std::string(message) + "\n";
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_ERROR_HANDLE), line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
    const std::wstring text = Utf8ToWide(message);
    const std::wstring caption = Utf8ToWide(app::WindowDescription.Form.Caption);
    MessageBoxW(owner, text.c_str(), caption.c_str(), MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
}

}  // namespace win32ui
