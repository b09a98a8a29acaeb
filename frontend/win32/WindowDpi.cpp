#include "frontend/win32/WindowDpi.h"

#include "frontend/win32/GdiObjects.h"

namespace win32ui {

namespace {

// Looked up at run time, so that the program still starts on Windows before 10. Looked up at each
// call, which is rare: a remembered one would need a thread-safe static, and with it the POSIX
// thread library in the executable.
template <typename Function>
Function FindUser32Function(const char* name)
{
    const HMODULE user32 = GetModuleHandleW(L"user32.dll");
    if (!user32)
        return nullptr;
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(user32, name)));
}

UINT ScreenDpi()
{
    const WindowDc screen(nullptr);
    const int dpi = GetDeviceCaps(screen.Get(), LOGPIXELSY);
    return dpi > 0 ? static_cast<UINT>(dpi) : StandardDpi;
}

}  // namespace

UINT WindowDpi(HWND window)
{
    if (const auto getDpiForWindow = FindUser32Function<UINT(WINAPI*)(HWND)>("GetDpiForWindow")) {
        if (const UINT dpi = getDpiForWindow(window))
            return dpi;
    }
    return ScreenDpi();
}

UINT SystemDpi()
{
    if (const auto getDpiForSystem = FindUser32Function<UINT(WINAPI*)()>("GetDpiForSystem")) {
        if (const UINT dpi = getDpiForSystem())
            return dpi;
    }
    return ScreenDpi();
}

}  // namespace win32ui
