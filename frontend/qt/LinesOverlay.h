#pragma once

#include <QWidget>

namespace qtui {

// Draws the window's frame lines above the labels and below the list. It takes no input: clicks
// go through it to whatever lies beneath.
class LinesOverlay : public QWidget {
public:
    // Each line on the device pixels that the twips give at `dpi`, one pixel wide.
    LinesOverlay(QWidget* parent, int dpi);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int dpi_;
};

}  // namespace qtui
