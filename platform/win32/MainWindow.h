#pragma once

#include <optional>
#include <vector>
#include <windows.h>

#include "app/Form1.h"
#include "platform/FormWindow.h"
#include "platform/win32/ControlFont.h"
#include "platform/win32/FormPainter.h"

namespace win32ui {

// The main window on Win32: built from the window description, it turns window messages into
// calls of the program's handlers and reports a failing handler in a message box. The labels are
// STATIC children that paint nothing, so that their text reaches a screen reader; the window paints
// them in one pass with itself, with the lines over them. The list is a LISTBOX child above them all.
class MainWindow : public platform::FormWindow {
public:
    MainWindow(HINSTANCE instance, const platform::Clock& clock,
               const platform::ProgramDirectory& programDirectory);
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
    float Top() const override;
    float Left() const override;
    bool SetTop(float top) override;
    bool SetLeft(float left) override;

private:
    static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

    void CreateLabel(HINSTANCE instance, size_t index);
    void CreateList(HINSTANCE instance);
    void ApplyDpi(UINT dpi);
    void SizeClientArea();
    void Paint();
    void OnDoubleClick(POINT point);
    void OnClose();
    void OnEndSession();
    template <typename Handler>
    bool Dispatch(Handler handler);

    size_t LabelIndex(platform::ControlId label) const;
    float EdgeInTwips(LONG pixels, const std::optional<float>& setTwips) const;
    bool MoveEdge(float twips, LONG RECT::*edge, std::optional<float>& setTwips);

    HWND window_ = nullptr;
    HWND list_ = nullptr;
    HBRUSH listBrush_ = nullptr;
    UINT dpi_ = 96;
    std::vector<FontHandle> fonts_;
    FontHandle listFont_;
    std::vector<LabelFace> labels_;
    std::vector<HWND> labelWindows_;  // by the index of labels_
    // The last place set, in twips, while the window still stands on the pixel it gave: so that a
    // place reads back as the very value that was set.
    std::optional<float> setTop_, setLeft_;
    app::Form1 form_;
};

}  // namespace win32ui
