#include "frontend/win32/MainWindow.h"

#include <string>
#include <windowsx.h>

#include "app/Dispatch.h"
#include "app/ListRowChange.h"
#include "app/SessionEnd.h"
#include "app/WindowDescription.h"
#include "frontend/win32/BackBuffer.h"
#include "frontend/win32/ErrorStream.h"
#include "frontend/win32/FatalErrorBox.h"
#include "frontend/win32/GdiObjects.h"
#include "frontend/win32/MainWindowClass.h"
#include "frontend/win32/MessageLanguage.h"
#include "frontend/win32/ResourceIds.h"
#include "frontend/win32/Twips.h"
#include "frontend/win32/WindowDpi.h"
#include "platform/ErrorMessage.h"
#include "platform/ProgramError.h"
#include "textfile/win32/WideText.h"

namespace win32ui {

namespace {

// The main window's name, as a failure to make it names it beside the controls' names.
constexpr std::string_view FormName = "Form1";
constexpr DWORD Style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

// The STATIC class's own procedure, which the labels' windows ask what a screen reader asks: the
// system's class, the same for every label of every window.
const WNDPROC staticProcedure = [] {
    WNDCLASSEXW staticClass = {};
    staticClass.cbSize = sizeof staticClass;
    GetClassInfoExW(nullptr, L"STATIC", &staticClass);
    return staticClass.lpfnWndProc;
}();

// A label's window never paints: the form paints what shows there in the same pass as the rest,
// where a window of its own would cost a paint and a copy to the screen of its own, at every start.
// STATIC would paint itself at once, around the form's painting, on a new text (WM_SETTEXT), font,
// enabled state or system colour: it gets only the text and font queries, the hit test (which lets
// a click through to the form) and the accessibility query. The default procedure stores a new text
// and paints nothing.
LRESULT CALLBACK LabelProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH:
    case WM_GETFONT:
    case WM_NCHITTEST:
    case WM_GETOBJECT: return CallWindowProcW(staticProcedure, window, message, wParam, lParam);
    case WM_PAINT: ValidateRect(window, nullptr); return 0;
    case WM_ERASEBKGND: return 1;
    default: return DefWindowProcW(window, message, wParam, lParam);
    }
}

HICON LoadProgramIcon(HINSTANCE instance, int sizeMetric)
{
    const int size = GetSystemMetrics(sizeMetric);
    return static_cast<HICON>(
        LoadImageW(instance, MAKEINTRESOURCEW(ProgramIconId), IMAGE_ICON, size, size, LR_DEFAULTCOLOR | LR_SHARED));
}

[[noreturn]] void Refuse(platform::ErrorNote note, std::string_view name)
{
    throw platform::ProgramError(platform::ErrorKind::WindowNotCreated, {}, platform::NoteText(note, name));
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
    windowClass.lpszClassName = MainWindowClass;
    if (!RegisterClassExW(&windowClass))
        Refuse(platform::ErrorNote::WindowClass, textfile::WideToUtf8(MainWindowClass));
}

// The outer size of a window whose client area has the form's size at `dpi`.
SIZE FrameSize(UINT dpi)
{
    const app::FormDescription& form = app::WindowDescription.Form;
    RECT frame = {0, 0, TwipsToPixels(form.ClientWidth, dpi), TwipsToPixels(form.ClientHeight, dpi)};
    AdjustWindowRectEx(&frame, Style, FALSE, 0);
    return SIZE{frame.right - frame.left, frame.bottom - frame.top};
}

}  // namespace

MainWindow::MainWindow(HINSTANCE instance, const platform::Clock& clock,
                       const platform::ProgramDirectory& programDirectory)
    : form_(*this, clock, programDirectory)
{
    for (const app::ControlDescription& control : app::WindowDescription.Controls) {
        if (control.Kind == app::ControlKind::Label)
            labels_[app::LabelIndex(control.Id)].Caption = textfile::Utf8ToWide(control.Caption);
    }
    listBrush_.reset(CreateSolidBrush(ToColor(app::Control(platform::ControlId::List1).Background)));

    try {
        Create(instance);
    } catch (...) {
        Destroy();
        throw;
    }
}

MainWindow::~MainWindow()
{
    Destroy();
}

void MainWindow::Create(HINSTANCE instance)
{
    RegisterWindowClass(instance, WindowProcedure);
    instance_ = instance;
    const std::wstring caption = textfile::Utf8ToWide(app::WindowDescription.Form.Caption);
    // Made at the size that the screen's DPI gives, so that sizing it afterwards, which costs a
    // round trip to the window system, is needed only on a monitor of another DPI.
    const SIZE frame = FrameSize(WindowDpi(nullptr));
    window_ = CreateWindowExW(0, MainWindowClass, caption.c_str(), Style, CW_USEDEFAULT, CW_USEDEFAULT, frame.cx,
                              frame.cy, nullptr, nullptr, instance, this);
    if (!window_)
        Refuse(platform::ErrorNote::WindowPart, FormName);
    // Windows stacks children in the order they are made, the first on top, and a screen reader
    // reads them in that order: "Today", the today line, then "Schedule" just before the list, which
    // it names after the text that comes before it. Nothing shows the stacking otherwise: the labels'
    // windows paint nothing, and the form paints around the list.
    for (const platform::ControlId id : app::ReadingOrder) {
        if (app::Control(id).Kind == app::ControlKind::ListBox)
            CreateList(instance);
        else
            CreateLabel(instance, id);
    }
    ApplyDpi(WindowDpi(window_));
    whole_ = true;
}

void MainWindow::Destroy()
{
    // Only the program's own end of a whole window ends its message loop: a half-made window's
    // WM_QUIT would end the modal loop of the start-up box that says why it failed.
    whole_ = false;
    if (window_)
        DestroyWindow(window_);
    // The class is this window's: the next window that this process builds registers it anew.
    if (instance_)
        UnregisterClassW(MainWindowClass, instance_);
    instance_ = nullptr;
}

void MainWindow::CreateLabel(HINSTANCE instance, platform::ControlId id)
{
    LabelFace& face = labels_[app::LabelIndex(id)];
    // No SS_NOTIFY: a click passes through to the window, which tells a double-click on the today
    // line by its place.
    const HWND label = CreateWindowExW(0, L"STATIC", face.Caption.c_str(), WS_CHILD | WS_VISIBLE | SS_NOPREFIX, 0, 0, 0,
                                       0, window_, nullptr, instance, nullptr);
    if (!label)
        Refuse(platform::ErrorNote::WindowPart, app::Control(id).Name);
    SetWindowLongPtrW(label, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(LabelProcedure));
    face.Window = label;
}

void MainWindow::CreateList(HINSTANCE instance)
{
    // No LBS_SORT: the rows stay in the order they are set. No LBS_DISABLENOSCROLL: the scroll bar
    // shows only when the rows do not fit. LBS_NOINTEGRALHEIGHT keeps the height as laid out. No
    // window text: a screen reader would speak it as the list's name, which the heading gives.
    list_ = CreateWindowExW(WS_EX_CLIENTEDGE, L"LISTBOX", nullptr,
                            WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | LBS_NOINTEGRALHEIGHT | LBS_HASSTRINGS, 0,
                            0, 0, 0, window_, nullptr, instance, nullptr);
    if (!list_)
        Refuse(platform::ErrorNote::WindowPart, app::Control(platform::ControlId::List1).Name);
}

void MainWindow::ApplyDpi(UINT dpi)
{
    dpi_ = dpi;
    for (const app::ControlDescription& control : app::WindowDescription.Controls) {
        if (control.Kind != app::ControlKind::Label)
            continue;
        LabelFace& face = labels_[app::LabelIndex(control.Id)];
        face.Font = CreateControlFont(control.Font, dpi);
        // Carried by the label's window, as its text is, for whatever reads the window; unpainted.
        CallWindowProcW(staticProcedure, face.Window, WM_SETFONT, reinterpret_cast<WPARAM>(face.Font.get()), FALSE);
        const RECT box = TwipsToPixels(control.Box, dpi);
        SetWindowPos(face.Window, nullptr, box.left, box.top, box.right - box.left, box.bottom - box.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
    const app::ControlDescription& list = app::Control(platform::ControlId::List1);
    listFont_ = CreateControlFont(list.Font, dpi);
    SendMessageW(list_, WM_SETFONT, reinterpret_cast<WPARAM>(listFont_.get()), FALSE);
    const RECT box = TwipsToPixels(list.Box, dpi);
    SetWindowPos(list_, nullptr, box.left, box.top, box.right - box.left, box.bottom - box.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    SizeClientArea();
    RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

SIZE MainWindow::ClientSize() const
{
    const app::FormDescription& form = app::WindowDescription.Form;
    return {TwipsToPixels(form.ClientWidth, dpi_), TwipsToPixels(form.ClientHeight, dpi_)};
}

void MainWindow::SizeClientArea()
{
    placer_.FitClientArea(ClientSize());
}

LRESULT CALLBACK MainWindow::WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto* self = static_cast<MainWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->window_ = window;
        self->placer_.Attach(window);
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
    case WM_ERASEBKGND: return 1;  // WM_PAINT fills the background with the rest, without a flicker
    case WM_PAINT: return OnPaint();
    case WM_PRINTCLIENT: return OnPrintClient(reinterpret_cast<HDC>(wParam));
    case WM_CTLCOLORLISTBOX: return OnListColours(reinterpret_cast<HDC>(wParam));
    case WM_SETFOCUS: return OnSetFocus();
    case WM_LBUTTONDBLCLK: return OnDoubleClick(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
    case WM_DPICHANGED: return OnDpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
    case WM_THEMECHANGED:
    case WM_DWMCOMPOSITIONCHANGED: return OnFrameChanged();
    case WM_SETTINGCHANGE: return OnSettingChange(wParam, lParam);
    case WM_SIZE: return OnSize(wParam);
    case WM_CLOSE: return OnClose();
    case WM_QUERYENDSESSION: return OnQueryEndSession();
    case WM_ENDSESSION: return OnEndSession(wParam != FALSE, lParam);
    case WM_DESTROY: return OnDestroy();
    case WM_NCDESTROY: return OnNcDestroy(wParam, lParam);
    default: return DefWindowProcW(window_, message, wParam, lParam);
    }
}

// A capture of the window (PrintWindow) asks the form to paint into its own device context.
LRESULT MainWindow::OnPrintClient(HDC dc)
{
    RECT client;
    GetClientRect(window_, &client);
    PaintForm(dc, client, dpi_, labels_);
    return 0;
}

LRESULT MainWindow::OnListColours(HDC dc)
{
    const app::ControlDescription& list = app::Control(platform::ControlId::List1);
    SetTextColor(dc, ToColor(list.Foreground));
    SetBkColor(dc, ToColor(list.Background));
    return reinterpret_cast<LRESULT>(listBrush_.get());
}

// The list is the only control that takes the keyboard.
LRESULT MainWindow::OnSetFocus()
{
    SetFocus(list_);
    return 0;
}

LRESULT MainWindow::OnDpiChanged(UINT dpi, const RECT& suggested)
{
    placer_.TakeDpiChange(suggested);
    ApplyDpi(dpi);
    return 0;
}

// A theme or a caption's size changes the frame, and Windows keeps the window's outer size: the
// window sizes its frame anew around the layout's client area. A minimized or maximized window
// does so once it is restored, since its frame now is not the one it is restored with.
LRESULT MainWindow::OnFrameChanged()
{
    if (IsIconic(window_) || IsZoomed(window_))
        refitWhenRestored_ = true;
    else
        placer_.RefitClientArea(ClientSize());
    return 0;
}

LRESULT MainWindow::OnSettingChange(WPARAM wParam, LPARAM lParam)
{
    if (wParam == SPI_SETNONCLIENTMETRICS)
        OnFrameChanged();
    return DefWindowProcW(window_, WM_SETTINGCHANGE, wParam, lParam);
}

LRESULT MainWindow::OnSize(WPARAM how)
{
    if (how == SIZE_RESTORED && refitWhenRestored_) {
        refitWhenRestored_ = false;
        placer_.RefitClientArea(ClientSize());
    }
    return 0;
}

LRESULT MainWindow::OnDestroy()
{
    if (whole_)
        PostQuitMessage(ExitStatus());
    return 0;
}

LRESULT MainWindow::OnNcDestroy(WPARAM wParam, LPARAM lParam)
{
    const HWND window = window_;
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    window_ = nullptr;
    placer_.Attach(nullptr);
    return DefWindowProcW(window, WM_NCDESTROY, wParam, lParam);
}

// The list's client area in the form's coordinates.
RECT MainWindow::ListClientArea() const
{
    RECT area;
    GetClientRect(list_, &area);
    MapWindowPoints(list_, window_, reinterpret_cast<POINT*>(&area), 2);
    return area;
}

// Whether the form's paint that comes is to cover all of the list's client area, as after a load
// or at the first show: then the form paints the list's rows too, in the same operation as itself.
bool MainWindow::PaintCoversTheList(const RECT& listArea) const
{
    const RegionHandle update(CreateRectRgn(0, 0, 0, 0));
    const RegionHandle uncovered(CreateRectRgnIndirect(&listArea));
    return GetUpdateRgn(window_, update.get(), FALSE) != ERROR &&
           CombineRgn(uncovered.get(), uncovered.get(), update.get(), RGN_DIFF) == NULLREGION;
}

// Wine puts the window's pixels on the screen after every drawing operation, and so would show the
// form painted and the list not, or the today line of one load beside the list of the one before.
// When the whole list is to be painted, the form paints the list's rows into its own picture, as
// the list would paint them, and puts all of it on the screen in one operation; only the list's
// frame and scroll bar, painted first, are the list's own.
LRESULT MainWindow::OnPaint()
{
    RECT client;
    GetClientRect(window_, &client);
    const RECT listArea = ListClientArea();
    const bool withTheList = PaintCoversTheList(listArea);
    if (withTheList)
        SendMessageW(list_, WM_NCPAINT, 1, 0);

    PAINTSTRUCT paint;
    const HDC screen = BeginPaint(window_, &paint);
    RECT list;
    GetWindowRect(list_, &list);
    MapWindowPoints(nullptr, window_, reinterpret_cast<POINT*>(&list), 2);
    if (withTheList) {
        // The list's frame and scroll bar around its client area.
        ExcludeClipRect(screen, list.left, list.top, list.right, listArea.top);
        ExcludeClipRect(screen, list.left, listArea.bottom, list.right, list.bottom);
        ExcludeClipRect(screen, list.left, listArea.top, listArea.left, listArea.bottom);
        ExcludeClipRect(screen, listArea.right, listArea.top, list.right, listArea.bottom);
    } else {
        ExcludeClipRect(screen, list.left, list.top, list.right, list.bottom);
    }
    // Painted off the screen first, so that the lines never show without the labels beneath. The
    // list prints last, as its clip undoes the frame's where the paint goes straight to the screen.
    const BackBuffer buffer(screen, client.right, client.bottom);
    const HDC dc = buffer.Dc();
    PaintForm(dc, client, dpi_, labels_);
    if (withTheList)
        PrintListRows(dc, list_, listArea, listBrush_.get());
    buffer.CopyToScreen();
    if (withTheList)
        ValidateRect(list_, nullptr);
    EndPaint(window_, &paint);
    return 0;
}

MainWindow::OneUpdate::OneUpdate(MainWindow& window) : window_(window)
{
    SendMessageW(window_.list_, WM_SETREDRAW, FALSE, 0);
}

MainWindow::OneUpdate::~OneUpdate()
{
    SendMessageW(window_.list_, WM_SETREDRAW, TRUE, 0);
    window_.ShowChanges();
}

void MainWindow::ShowChanges()
{
    RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

// The caller ends the program after a failure, each in its own way.
template <typename Handler>
bool MainWindow::Dispatch(Handler handler)
{
    return app::Dispatch(MessageLanguage, handler, [this](const std::string& message) {
        ShowFatalErrorBox(shown_ ? window_ : nullptr, message);
    });
}

bool MainWindow::Load()
{
    return Dispatch([this] {
        const OneUpdate update(*this);
        form_.Form_Load();
    });
}

void MainWindow::Show(int showCommand)
{
    shown_ = true;
    ShowWindow(window_, FirstShowCommand(showCommand));
    UpdateWindow(window_);
}

LRESULT MainWindow::OnDoubleClick(POINT point)
{
    const RECT box = TwipsToPixels(app::Control(platform::ControlId::Label2).Box, dpi_);
    if (!PtInRect(&box, point))
        return 0;
    const bool refreshed = Dispatch([this] {
        const OneUpdate update(*this);
        form_.Label2_DblClick();
    });
    if (!refreshed)
        DestroyWindow(window_);
    return 0;
}

LRESULT MainWindow::OnClose()
{
    std::int16_t cancel = 0;
    if (!unloaded_) {
        unloaded_ = true;
        Dispatch([&] { form_.Form_Unload(cancel); });
    }
    if (form_.CloseGoesAhead(cancel))
        DestroyWindow(window_);
    return 0;
}

// The program asks nothing of the user: the session may end. A session end that comes after an
// earlier one that did not end the program saves again.
LRESULT MainWindow::OnQueryEndSession()
{
    ResumeAfterSessionEnd();
    return TRUE;
}

// The session goes on after all (the user cancelled its end), so the window's close is not spent.
void MainWindow::ResumeAfterSessionEnd()
{
    if (unloadedBySessionEnd_)
        unloaded_ = unloadedBySessionEnd_ = false;
}

LRESULT MainWindow::OnEndSession(bool ending, LPARAM how)
{
    if (!ending) {
        ResumeAfterSessionEnd();
        return 0;
    }
    // Windows ends the process once this message returns: save the place now, as at a close, and
    // only once, though the restart manager may still send a close. Nobody could answer a box now,
    // and it would hold up the end of the session: a failure goes to the error stream only.
    if (!unloaded_) {
        unloaded_ = unloadedBySessionEnd_ = true;
        app::EndSession(form_, MessageLanguage, WriteErrorLine);
    }
    // The restart manager closes the program and the session goes on: the program ends itself.
    if (how & ENDSESSION_CLOSEAPP)
        DestroyWindow(window_);
    return 0;
}

void MainWindow::SetCaption(platform::ControlId label, std::string_view text)
{
    // Shown by the update that ends the load.
    LabelFace& face = labels_[app::LabelIndex(label)];
    face.Caption = textfile::Utf8ToWide(text);
    SetWindowTextW(face.Window, face.Caption.c_str());
}

void MainWindow::ClearList()
{
    SendMessageW(list_, LB_RESETCONTENT, 0, 0);
}

void MainWindow::SetListRow(std::int16_t row, std::string_view text)
{
    const LRESULT count = SendMessageW(list_, LB_GETCOUNT, 0, 0);
    const std::wstring wide = textfile::Utf8ToWide(text);
    const auto address = reinterpret_cast<LPARAM>(wide.c_str());
    LRESULT result = LB_ERR;
    if (app::ListRowChange(row, static_cast<long>(count)) == app::RowChange::Append) {
        result = SendMessageW(list_, LB_ADDSTRING, 0, address);
    } else {
        SendMessageW(list_, LB_DELETESTRING, static_cast<WPARAM>(row), 0);
        result = SendMessageW(list_, LB_INSERTSTRING, static_cast<WPARAM>(row), address);
    }
    if (result == LB_ERR || result == LB_ERRSPACE)
        throw platform::ProgramError(platform::ErrorKind::IndexOutOfRange, {},
                                     platform::NoteText(platform::ErrorNote::ListRefusesRow, std::to_string(row)));
}

void MainWindow::SelectListRow(std::int16_t row)
{
    SendMessageW(list_, LB_SETCURSEL, static_cast<WPARAM>(row), 0);
}

platform::WindowPlace MainWindow::Place() const
{
    return placer_.Place();
}

bool MainWindow::SetTop(float top)
{
    return placer_.SetTop(top);
}

bool MainWindow::SetLeft(float left)
{
    return placer_.SetLeft(left);
}

void MainWindow::BringWithinReach()
{
    placer_.BringWithinReach();
}

}  // namespace win32ui
