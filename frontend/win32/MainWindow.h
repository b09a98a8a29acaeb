#pragma once

#include <windows.h>

#include "app/Form1.h"
#include "frontend/win32/ControlFont.h"
#include "frontend/win32/FormPainter.h"
#include "frontend/win32/GdiObjects.h"
#include "frontend/win32/WindowPlacer.h"
#include "platform/FormWindow.h"

namespace win32ui {

// The main window on Win32: built from the window description, it turns window messages into
// calls of the program's handlers and reports a failing handler in a message box. The labels are
// STATIC children that never paint, so that their text reaches a screen reader; the window paints
// them in one pass with itself, with the lines over them. The list is a LISTBOX child above them all.
// A load changes the labels and the list unseen and ends in one update of the whole window, so
// that no frame shows a part of two loads.
class MainWindow : public platform::FormWindow {
public:
    // Throws ProgramError, naming the window or its class, where the window system cannot make them.
    MainWindow(HINSTANCE instance, const platform::Clock& clock, const platform::ProgramDirectory& programDirectory);
    ~MainWindow() override;
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    // Runs the load handler; false after a failure, which the user has seen reported.
    bool Load();
    void Show(int showCommand);
    // The program's exit status once the window is gone: 0 after a close, 1 after a failure.
    int ExitStatus() const { return form_.HasFailed() ? 1 : 0; }

    void SetCaption(platform::ControlId label, std::string_view text) override;
    void ClearList() override;
    void SetListRow(std::int16_t row, std::string_view text) override;
    void SelectListRow(std::int16_t row) override;
    platform::WindowPlace Place() const override;
    platform::PixelPlace Placed() const override { return placer_.Placed(); }
    bool SetTop(float top) override;
    bool SetLeft(float left) override;
    void BringWithinReach() override;

private:
    // Holds back the list's painting while a load changes the labels and the list, then shows all
    // of it at once, whether the load completed or failed, and before a failure's box shows.
    class OneUpdate {
    public:
        explicit OneUpdate(MainWindow& window);
        ~OneUpdate();
        OneUpdate(const OneUpdate&) = delete;
        OneUpdate& operator=(const OneUpdate&) = delete;

    private:
        MainWindow& window_;
    };

    static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

    void Create(HINSTANCE instance);
    void Destroy();
    void CreateLabel(HINSTANCE instance, platform::ControlId id);
    void CreateList(HINSTANCE instance);
    void ApplyDpi(UINT dpi);
    SIZE ClientSize() const;
    void SizeClientArea();
    RECT ListClientArea() const;
    bool PaintCoversTheList(const RECT& listArea) const;
    void ShowChanges();
    LRESULT OnPaint();
    LRESULT OnPrintClient(HDC dc);
    LRESULT OnListColours(HDC dc);
    LRESULT OnSetFocus();
    LRESULT OnDoubleClick(POINT point);
    LRESULT OnDpiChanged(UINT dpi, const RECT& suggested);
    LRESULT OnFrameChanged();
    LRESULT OnSettingChange(WPARAM wParam, LPARAM lParam);
    LRESULT OnSize(WPARAM how);
    LRESULT OnClose();
    LRESULT OnQueryEndSession();
    void ResumeAfterSessionEnd();
    LRESULT OnEndSession(bool ending, LPARAM how);
    LRESULT OnDestroy();
    LRESULT OnNcDestroy(WPARAM wParam, LPARAM lParam);
    template <typename Handler>
    bool Dispatch(Handler handler);

    HINSTANCE instance_ = nullptr;  // once the window class is registered
    HWND window_ = nullptr;
    HWND list_ = nullptr;
    BrushHandle listBrush_;
    UINT dpi_ = 96;  // of the client area and its fonts: the monitor's
    WindowPlacer placer_;
    LabelFaces labels_;
    FontHandle listFont_;
    // A change of the frame came while the window was minimized or maximized.
    bool refitWhenRestored_ = false;
    // Once the close handler has run (at the end of the session, say), a later close only ends.
    bool unloaded_ = false;
    // It ran at the end of the session, which may yet be cancelled.
    bool unloadedBySessionEnd_ = false;
    // Every part of the window is made, and it is not being destroyed by the program's own object.
    bool whole_ = false;
    // Until then a failure's box has no owner, since a hidden owner would hide it from the taskbar.
    bool shown_ = false;
    app::Form1 form_;
};

}  // namespace win32ui
