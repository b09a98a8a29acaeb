#pragma once

#include <QLabel>

namespace qtui {

// A label that reports a double-click of the left button anywhere within its rectangle.
class TodayLabel : public QLabel {
    Q_OBJECT
public:
    explicit TodayLabel(QWidget* parent) : QLabel(parent) {}

signals:
    void doubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

}  // namespace qtui
