#include "frontend/qt/LinesOverlay.h"

#include <QPainter>

#include "app/WindowDescription.h"
#include "frontend/qt/Twips.h"

namespace qtui {

LinesOverlay::LinesOverlay(QWidget* parent, int dpi) : QWidget(parent), dpi_(dpi)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(parent->rect());
}

void LinesOverlay::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
    for (const app::ControlDescription& control : app::WindowDescription.Controls) {
        if (control.Kind != app::ControlKind::Line)
            continue;
        painter.drawLine(TwipsToPixels(control.From, dpi_), TwipsToPixels(control.To, dpi_));
    }
}

}  // namespace qtui
