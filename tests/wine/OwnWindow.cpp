#include "OwnWindow.h"

#include "frontend/win32/BackBuffer.h"
#include "frontend/win32/MainWindowClass.h"

namespace winetests {

HWND OwnMainWindow()
{
    HWND found = nullptr;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM result) CALLBACK -> BOOL {
            wchar_t className[64] = {};
            GetClassNameW(window, className, 64);
            if (std::wstring(className) != win32ui::MainWindowClass)
                return TRUE;
            *reinterpret_cast<HWND*>(result) = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

bool HandleMessages()
{
    bool quit = false;
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        quit = quit || message.message == WM_QUIT;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return quit;
}

std::vector<COLORREF> Pixels(HWND window, const RECT& box)
{
    const int width = box.right - box.left, height = box.bottom - box.top;
    const win32ui::WindowDc screen(window);
    const win32ui::BackBuffer copy(screen.Get(), width, height);
    BitBlt(copy.Dc(), 0, 0, width, height, screen.Get(), box.left, box.top, SRCCOPY);
    std::vector<COLORREF> pixels;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels.push_back(GetPixel(copy.Dc(), x, y));
    return pixels;
}

void ChangeDpi(HWND window, UINT dpi, RECT suggested)
{
    SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
    HandleMessages();
}

std::vector<HWND> LabelWindows(HWND window)
{
    std::vector<HWND> labels;
    for (HWND label = FindWindowExW(window, nullptr, L"Static", nullptr); label;
         label = FindWindowExW(window, label, L"Static", nullptr))
        labels.push_back(label);
    return labels;
}

WindowOnFiles::WindowOnFiles(std::chrono::year_month_day today, const std::string& position)
    : clock_(today), directory_(files_.Path())
{
    files_.Write("nittei.txt", "a\r\nb\r\nc\r\n");
    files_.Write("ichi.txt", position);
    Restart();
}

void WindowOnFiles::Restart()
{
    form_.reset();
    form_ = std::make_unique<win32ui::MainWindow>(GetModuleHandleW(nullptr), clock_, directory_);
    window_ = OwnMainWindow();
}

bool WindowOnFiles::LoadAndShow()
{
    if (!form_->Load())
        return false;
    form_->Show(SW_SHOWNORMAL);
    HandleMessages();
    return true;
}

}  // namespace winetests
