#pragma once

#include <QWidget>

namespace qtui {

// Draws the window's frame lines above the labels and below the list. It takes no input: clicks
// go through it to whatever lies beneath.
class LinesOverlay : public QWidget {
public:
    explicit LinesOverlay(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace qtui
