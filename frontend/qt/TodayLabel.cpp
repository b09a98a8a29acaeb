#include "frontend/qt/TodayLabel.h"

#include <QMouseEvent>

namespace qtui {

void TodayLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
}

}  // namespace qtui
