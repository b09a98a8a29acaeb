#include "platform/win32/FatalErrorBox.h"

#include <string>

#include "app/WindowDescription.h"
#include "platform/win32/WideText.h"

namespace win32ui {

void ShowFatalErrorBox(HWND owner, const char* message)
{
    const std::wstring text = Utf8ToWide(message);
    const std::wstring caption = Utf8ToWide(app::WindowDescription.Form.Caption);
    MessageBoxW(owner, text.c_str(), caption.c_str(), MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
}

}  // namespace win32ui
