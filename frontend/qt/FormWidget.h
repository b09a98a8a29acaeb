#pragma once

#include <QWidget>
#include <array>

#include "app/Form1.h"
#include "app/WindowDescription.h"
#include "frontend/qt/WindowPlacer.h"
#include "platform/FormWindow.h"

class QLabel;
class QListWidget;

namespace qtui {

// The main window on Qt: built from the window description, it turns Qt's events into calls of
// the program's handlers and reports a failing handler in a message box.
class FormWidget : public QWidget, public platform::FormWindow {
public:
    FormWidget(const platform::Clock& clock, const platform::ProgramDirectory& programDirectory);

    // Runs the load handler; false after a failure, which the user has seen reported.
    bool Load();
    bool HasFailed() const { return form_.HasFailed(); }
    // The program's handlers, for a close that the window system's loss makes (WindowSystemLoss.h).
    app::Form1& Form() { return form_; }
    // The end of the session: saves the place as a close does, where no failure came first, with
    // a failure on the error stream only (no box).
    void EndSession();

    void SetCaption(platform::ControlId label, std::string_view text) override;
    void ClearList() override;
    void SetListRow(std::int16_t row, std::string_view text) override;
    void SelectListRow(std::int16_t row) override;
    platform::WindowPlace Place() const override;
    platform::PixelPlace Placed() const override { return placer_.Placed(); }
    bool SetTop(float top) override;
    bool SetLeft(float left) override;
    void BringWithinReach() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    template <typename Handler>
    bool Dispatch(Handler handler);

    // The window's device pixels to the inch, which its whole layout follows (DeviceScale.h).
    int dpi_;
    WindowPlacer placer_;
    std::array<QLabel*, app::LabelCount> labels_{};  // in the table's order, by app::LabelIndex
    QListWidget* list_ = nullptr;
    app::Form1 form_;
};

}  // namespace qtui
