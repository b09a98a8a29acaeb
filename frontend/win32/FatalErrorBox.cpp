#include "frontend/win32/FatalErrorBox.h"

#include "app/WindowDescription.h"
#include "frontend/win32/ErrorStream.h"
#include "textfile/win32/WideText.h"

namespace win32ui {

void ShowFatalErrorBox(HWND owner, const std::string& message)
{
    WriteErrorLine(message);
    const std::wstring text = platform::Utf8ToWide(message);
    const std::wstring caption = platform::Cp932ToWide(app::WindowDescription.Form.Caption);
    MessageBoxW(owner, text.c_str(), caption.c_str(), MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
}

}  // namespace win32ui
