// The floor of the start-up figure on Windows: the least Win32 program that shows what the start-up
// benchmark waits for. A window of the program's client size and colour, with its title, and one
// label painted where the program's today line lies, in the today line's font and colours.

#include <windows.h>

namespace {

constexpr COLORREF FormGreen = RGB(192, 255, 192);
constexpr RECT TodayLine = {8, 24, 209, 41};
HFONT todayFont = nullptr;

LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        const HDC dc = BeginPaint(window, &paint);
        RECT box = TodayLine;
        const HGDIOBJ oldFont = SelectObject(dc, todayFont);
        SetTextColor(dc, RGB(128, 64, 0));
        SetBkMode(dc, TRANSPARENT);
        DrawTextW(dc, L"期間外です。", -1, &box, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
        SelectObject(dc, oldFont);
        EndPaint(window, &paint);
        return 0;
    }
    case WM_DESTROY: PostQuitMessage(0); return 0;
    default: return DefWindowProcW(window, message, wParam, lParam);
    }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand)
{
    todayFont = CreateFontW(-12, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS,
                            CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FIXED_PITCH | FF_MODERN, L"ＭＳ ゴシック");
    WNDCLASSW windowClass = {};
    windowClass.lpfnWndProc = WindowProcedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = CreateSolidBrush(FormGreen);
    windowClass.lpszClassName = L"LeastWin32Window";
    RegisterClassW(&windowClass);

    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    RECT frame = {0, 0, 212, 167};
    AdjustWindowRect(&frame, style, FALSE);
    const HWND window =
        CreateWindowW(L"LeastWin32Window", L"Today's Brimsel 2009", style, CW_USEDEFAULT, CW_USEDEFAULT,
                      frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr, instance, nullptr);
    ShowWindow(window, showCommand);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
