#include "platform/win32/WindowDpi.h"

namespace win32ui {

namespace {

using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);

// Looked up at run time, so that the program still starts on Windows before 10.
GetDpiForWindowFunction FindGetDpiForWindow()
{
    const HMODULE user32 = GetModuleHandleW(L"user32.dll");
    if (!user32)
        return nullptr;
    return reinterpret_cast<GetDpiForWindowFunction>(
        reinterpret_cast<void*>(GetProcAddress(user32, "GetDpiForWindow")));
}

}  // namespace

UINT WindowDpi(HWND window)
{
    // Looked up at each call, which is rare: a remembered one would need a thread-safe static, and
    // with it the POSIX thread library in the executable.
    if (const GetDpiForWindowFunction getDpiForWindow = FindGetDpiForWindow()) {
        if (const UINT dpi = getDpiForWindow(window))
            return dpi;
    }
    const HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? static_cast<UINT>(dpi) : StandardDpi;
}

}  // namespace win32ui
