#include "platform/win32/MainWindow.h"

#include <climits>
#include <cmath>
#include <exception>
#include <string>

#include "app/WindowDescription.h"
#include "platform/ErrorMessage.h"
#include "platform/ProgramError.h"
#include "platform/win32/FatalErrorBox.h"
#include "platform/win32/MessageLanguage.h"
#include "platform/win32/ResourceIds.h"
#include "platform/win32/Twips.h"
#include "platform/win32/WideText.h"
#include "platform/win32/WindowDpi.h"

namespace win32ui {

namespace {

constexpr wchar_t ClassName[] = L"TodaysBrimsel2009Form1";
constexpr DWORD Style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

const app::ControlDescription& Control(platform::ControlId id)
{
    for (const app::ControlDescription& control : app::WindowDescription.Controls) {
        if (control.Id == id)
            return control;
    }
    std::terminate();
}

// The STATIC class's own procedure, which the labels' windows pass every other message to.
WNDPROC staticProcedure = nullptr;

// A label's window paints nothing: the form paints what shows there in the same pass as the rest,
// where a window of its own would cost a paint and a copy to the screen of its own, at every start.
LRESULT CALLBACK LabelProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT:
        ValidateRect(window, nullptr);
        return 0;
    case WM_ERASEBKGND:
        return 1;
    default:
        return CallWindowProcW(staticProcedure, window, message, wParam, lParam);
    }
}

COLORREF ToColor(app::Rgb rgb)
{
    return RGB(rgb.Red, rgb.Green, rgb.Blue);
}

HICON LoadProgramIcon(HINSTANCE instance, int sizeMetric)
{
    const int size = GetSystemMetrics(sizeMetric);
    return static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(ProgramIconId), IMAGE_ICON, size,
                                         size, LR_DEFAULTCOLOR | LR_SHARED));
}

void RegisterWindowClass(HINSTANCE instance, WNDPROC procedure)
{
    WNDCLASSEXW windowClass = {};
    windowClass.cbSize = sizeof windowClass;
    // CS_DBLCLKS: the window reports double-clicks, on the today line among others.
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadProgramIcon(instance, SM_CXICON);
    windowClass.hIconSm = LoadProgramIcon(instance, SM_CXSMICON);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = ClassName;
    RegisterClassExW(&windowClass);
}

// The outer size of a window whose client area has the form's size at `dpi`.
SIZE FrameSize(UINT dpi)
{
    const app::FormDescription& form = app::WindowDescription.Form;
    RECT frame = {0, 0, TwipsToPixels(form.ClientWidth, dpi), TwipsToPixels(form.ClientHeight, dpi)};
    AdjustWindowRectEx(&frame, Style, FALSE, 0);
    return SIZE{frame.right - frame.left, frame.bottom - frame.top};
}

// A place in twips as a whole pixel at `dpi`, where the window system can take it.
std::optional<int> PlaceInPixels(float twips, UINT dpi)
{
    if (!std::isfinite(twips))
        return std::nullopt;
    const double pixels = TwipsToPixelValue(twips, dpi);
    if (pixels < INT_MIN || pixels > INT_MAX)
        return std::nullopt;
    return static_cast<int>(pixels);
}

}  // namespace

MainWindow::MainWindow(HINSTANCE instance, const platform::Clock& clock,
                       const platform::ProgramDirectory& programDirectory)
    : form_(*this, clock, programDirectory)
{
    for (const app::ControlDescription& control : app::WindowDescription.Controls) {
        if (control.Kind == app::ControlKind::Label)
            labels_.push_back({control.Id, Cp932ToWide(control.Caption), nullptr});
    }
    fonts_.resize(labels_.size());
    labelWindows_.resize(labels_.size());
    listBrush_ = CreateSolidBrush(ToColor(Control(platform::ControlId::List1).Background));

    RegisterWindowClass(instance, WindowProcedure);
    const std::wstring caption = Utf8ToWide(app::WindowDescription.Form.Caption);
    // Made at the size that the screen's DPI gives, so that sizing it afterwards, which costs a
    // round trip to the window system, is needed only on a monitor of another DPI.
    const SIZE frame = FrameSize(WindowDpi(nullptr));
    window_ = CreateWindowExW(0, ClassName, caption.c_str(), Style, CW_USEDEFAULT, CW_USEDEFAULT, frame.cx,
                              frame.cy, nullptr, nullptr, instance, this);
    // In reading order: "Today", the today line, then "Schedule" just before the list, which a
    // screen reader names after the text that comes before it.
    for (size_t i = labels_.size(); i-- > 0;)
        CreateLabel(instance, i);
    CreateList(instance);
    ApplyDpi(WindowDpi(window_));
}

MainWindow::~MainWindow()
{
    if (window_)
        DestroyWindow(window_);
    DeleteObject(listBrush_);
}

void MainWindow::CreateLabel(HINSTANCE instance, size_t index)
{
    // No SS_NOTIFY: a click passes through to the window, which tells a double-click on the today
    // line by its place.
    const HWND label = CreateWindowExW(0, L"STATIC", labels_[index].Caption.c_str(),
                                       WS_CHILD | WS_VISIBLE | SS_NOPREFIX, 0, 0, 0, 0, window_, nullptr,
                                       instance, nullptr);
    staticProcedure = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(label, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(LabelProcedure)));
    labelWindows_[index] = label;
}

void MainWindow::CreateList(HINSTANCE instance)
{
    const app::ControlDescription& control = Control(platform::ControlId::List1);
    // No LBS_SORT: the rows stay in the order they are set. No LBS_DISABLENOSCROLL: the scroll bar
    // shows only when the rows do not fit. LBS_NOINTEGRALHEIGHT keeps the height as laid out.
    list_ = CreateWindowExW(WS_EX_CLIENTEDGE, L"LISTBOX", Utf8ToWide(control.Name).c_str(),
                            WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | LBS_NOINTEGRALHEIGHT |
                                LBS_HASSTRINGS,
                            0, 0, 0, 0, window_, nullptr, instance, nullptr);
}

void MainWindow::ApplyDpi(UINT dpi)
{
    dpi_ = dpi;
    for (size_t i = 0; i < labels_.size(); ++i) {
        fonts_[i] = CreateControlFont(Control(labels_[i].Id).Font, dpi);
        labels_[i].Font = fonts_[i].get();
        const RECT box = TwipsToPixels(Control(labels_[i].Id).Box, dpi);
        SetWindowPos(labelWindows_[i], nullptr, box.left, box.top, box.right - box.left,
                     box.bottom - box.top, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    const app::ControlDescription& list = Control(platform::ControlId::List1);
    listFont_ = CreateControlFont(list.Font, dpi);
    SendMessageW(list_, WM_SETFONT, reinterpret_cast<WPARAM>(listFont_.get()), FALSE);
    const RECT box = TwipsToPixels(list.Box, dpi);
    SetWindowPos(list_, nullptr, box.left, box.top, box.right - box.left, box.bottom - box.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    SizeClientArea();
    RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void MainWindow::SizeClientArea()
{
    const app::FormDescription& form = app::WindowDescription.Form;
    const int width = TwipsToPixels(form.ClientWidth, dpi_);
    const int height = TwipsToPixels(form.ClientHeight, dpi_);
    // The frame's size is what the window measures, whatever its theme and DPI: a second pass
    // catches a caption bar that changed with the width.
    for (int pass = 0; pass < 2; ++pass) {
        RECT outer, client;
        GetWindowRect(window_, &outer);
        GetClientRect(window_, &client);
        if (client.right == width && client.bottom == height)
            return;
        const int frameWidth = (outer.right - outer.left) - client.right;
        const int frameHeight = (outer.bottom - outer.top) - client.bottom;
        SetWindowPos(window_, nullptr, 0, 0, width + frameWidth, height + frameHeight,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

LRESULT CALLBACK MainWindow::WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto* self = static_cast<MainWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<MainWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!self)
        return DefWindowProcW(window, message, wParam, lParam);
    return self->HandleMessage(message, wParam, lParam);
}

LRESULT MainWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_ERASEBKGND:
        return 1;  // WM_PAINT fills the background along with the rest, without a flicker
    case WM_PAINT:
        Paint();
        return 0;
    case WM_CTLCOLORLISTBOX: {
        const app::ControlDescription& list = Control(platform::ControlId::List1);
        const HDC dc = reinterpret_cast<HDC>(wParam);
        SetTextColor(dc, ToColor(list.Foreground));
        SetBkColor(dc, ToColor(list.Background));
        return reinterpret_cast<LRESULT>(listBrush_);
    }
    case WM_SETFOCUS:
        // The list is the only control that takes the keyboard.
        SetFocus(list_);
        return 0;
    case WM_LBUTTONDBLCLK:
        OnDoubleClick(POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
        return 0;
    case WM_DPICHANGED:
        ApplyDpi(HIWORD(wParam));
        return 0;
    case WM_CLOSE:
        OnClose();
        return 0;
    case WM_QUERYENDSESSION:
        return TRUE;
    case WM_ENDSESSION:
        if (wParam)
            OnEndSession();
        return 0;
    case WM_DESTROY:
        PostQuitMessage(ExitStatus());
        return 0;
    case WM_NCDESTROY: {
        const HWND window = window_;
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        window_ = nullptr;
        return DefWindowProcW(window, message, wParam, lParam);
    }
    default:
        return DefWindowProcW(window_, message, wParam, lParam);
    }
}

void MainWindow::Paint()
{
    PAINTSTRUCT paint;
    const HDC screen = BeginPaint(window_, &paint);
    // The list paints itself, above the labels; the rest is the window's, the labels' boxes too.
    RECT list;
    GetWindowRect(list_, &list);
    MapWindowPoints(nullptr, window_, reinterpret_cast<POINT*>(&list), 2);
    ExcludeClipRect(screen, list.left, list.top, list.right, list.bottom);
    RECT client;
    GetClientRect(window_, &client);
    // Painted off the screen first, so that the lines never show without the labels beneath.
    const HDC dc = CreateCompatibleDC(screen);
    const HBITMAP bitmap = CreateCompatibleBitmap(screen, client.right, client.bottom);
    const HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
    PaintForm(dc, client, dpi_, labels_);
    BitBlt(screen, 0, 0, client.right, client.bottom, dc, 0, 0, SRCCOPY);
    SelectObject(dc, oldBitmap);
    DeleteObject(bitmap);
    DeleteDC(dc);
    EndPaint(window_, &paint);
}

template <typename Handler>
bool MainWindow::Dispatch(Handler handler)
{
    try {
        handler();
        return true;
    } catch (...) {
        ShowFatalErrorBox(window_, platform::MessageOfCurrentException(MessageLanguage()));
    }
    return false;
}

bool MainWindow::Load()
{
    return Dispatch([this] { form_.Form_Load(); });
}

void MainWindow::Show(int showCommand)
{
    ShowWindow(window_, showCommand);
    UpdateWindow(window_);
}

void MainWindow::OnDoubleClick(POINT point)
{
    const RECT box = TwipsToPixels(Control(platform::ControlId::Label2).Box, dpi_);
    if (!PtInRect(&box, point))
        return;
    if (!Dispatch([this] { form_.Label2_DblClick(); }))
        DestroyWindow(window_);
}

void MainWindow::OnClose()
{
    std::int16_t cancel = 0;
    Dispatch([&] { form_.Form_Unload(cancel); });
    // After a failure the program ends all the same.
    if (cancel == 0 || form_.HasFailed())
        DestroyWindow(window_);
}

void MainWindow::OnEndSession()
{
    // Windows ends the process once this message returns: save the place now, as at a close.
    std::int16_t cancel = 0;
    Dispatch([&] { form_.Form_Unload(cancel); });
}

size_t MainWindow::LabelIndex(platform::ControlId label) const
{
    for (size_t i = 0; i < labels_.size(); ++i) {
        if (labels_[i].Id == label)
            return i;
    }
    std::terminate();
}

void MainWindow::SetCaption(platform::ControlId label, std::string_view text)
{
    const size_t index = LabelIndex(label);
    labels_[index].Caption = Cp932ToWide(text);
    SetWindowTextW(labelWindows_[index], labels_[index].Caption.c_str());
    const RECT box = TwipsToPixels(Control(label).Box, dpi_);
    InvalidateRect(window_, &box, FALSE);
}

void MainWindow::ClearList()
{
    SendMessageW(list_, LB_RESETCONTENT, 0, 0);
}

void MainWindow::SetListRow(std::int16_t row, std::string_view text)
{
    const LRESULT count = SendMessageW(list_, LB_GETCOUNT, 0, 0);
    const std::wstring wide = Cp932ToWide(text);
    const auto address = reinterpret_cast<LPARAM>(wide.c_str());
    LRESULT result = LB_ERR;
    if (row == count) {
        result = SendMessageW(list_, LB_ADDSTRING, 0, address);
    } else if (row >= 0 && row < count) {
        SendMessageW(list_, LB_DELETESTRING, static_cast<WPARAM>(row), 0);
        result = SendMessageW(list_, LB_INSERTSTRING, static_cast<WPARAM>(row), address);
    } else {
        throw platform::ProgramError(platform::ErrorKind::IndexOutOfRange, {},
                                     platform::NoteText(platform::ErrorNote::ListRow, std::to_string(row)));
    }
    if (result == LB_ERR || result == LB_ERRSPACE)
        throw platform::ProgramError(platform::ErrorKind::IndexOutOfRange, {},
                                     platform::NoteText(platform::ErrorNote::ListRefusesRow, std::to_string(row)));
}

void MainWindow::SelectListRow(std::int16_t row)
{
    SendMessageW(list_, LB_SETCURSEL, static_cast<WPARAM>(row), 0);
}

float MainWindow::EdgeInTwips(LONG pixels, const std::optional<float>& setTwips) const
{
    if (setTwips && PlaceInPixels(*setTwips, dpi_) == pixels)
        return *setTwips;
    return PixelsToTwips(pixels, dpi_);
}

float MainWindow::Top() const
{
    RECT outer;
    GetWindowRect(window_, &outer);
    return EdgeInTwips(outer.top, setTop_);
}

float MainWindow::Left() const
{
    RECT outer;
    GetWindowRect(window_, &outer);
    return EdgeInTwips(outer.left, setLeft_);
}

bool MainWindow::MoveEdge(float twips, LONG RECT::*edge, std::optional<float>& setTwips)
{
    const std::optional<int> pixels = PlaceInPixels(twips, dpi_);
    RECT outer;
    if (!pixels || !GetWindowRect(window_, &outer))
        return false;
    outer.*edge = *pixels;
    if (!SetWindowPos(window_, nullptr, outer.left, outer.top, 0, 0,
                      SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE))
        return false;
    setTwips = twips;
    return true;
}

bool MainWindow::SetTop(float top)
{
    return MoveEdge(top, &RECT::top, setTop_);
}

bool MainWindow::SetLeft(float left)
{
    return MoveEdge(left, &RECT::left, setLeft_);
}

}  // namespace win32ui
