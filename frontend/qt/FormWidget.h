#pragma once

#include <QWidget>
#include <array>
#include <optional>

#include "app/Form1.h"
#include "app/RememberedEdge.h"
#include "app/WindowDescription.h"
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
    // The window system has gone without a close: saves the place that it reported last (Qt's
    // own, from the window's last move event), and writes why the program ends, and a failure of
    // the save, to the error stream.
    void SaveAfterWindowSystemLoss();

    void SetCaption(platform::ControlId label, std::string_view text) override;
    void ClearList() override;
    void SetListRow(std::int16_t row, std::string_view text) override;
    void SelectListRow(std::int16_t row) override;
    platform::WindowPlace Place() const override;
    bool SetTop(float top) override;
    bool SetLeft(float left) override;
    void BringWithinReach() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    template <typename Handler>
    bool Dispatch(Handler handler);
    // The top-left corner of the frame in its normal state, as the window system tells it now.
    QPoint FramePlace() const;
    // Moves the window, its frame's corner at `place`, to where a user can grab its title bar.
    void MoveWithinReach(QPoint place);

    std::array<QLabel*, app::LabelCount> labels_{};  // in the table's order, by app::LabelIndex
    QListWidget* list_ = nullptr;
    app::RememberedEdge top_, left_;
    // Where the program's own last move put the frame's corner, in the pixels FramePlace() gives.
    platform::PixelPlace placed_;
    // A saved place brought within reach before the window was mapped, when the size of its frame
    // was not known yet, and where it went: brought within reach once more, with the frame, at the
    // first move that the window system reports, unless the window stands elsewhere by then.
    struct UnmappedReach {
        QPoint Saved, Placed;
    };
    std::optional<UnmappedReach> unmappedReach_;
    // How far the client area stands from the frame's corner in the normal state.
    QPoint frameOffset_;
    app::Form1 form_;
};

}  // namespace qtui
