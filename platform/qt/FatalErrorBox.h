#pragma once

#include <QWidget>

namespace qtui {

// Tells the user what stopped the program; returns when the user dismisses the box.
void ShowFatalErrorBox(QWidget* parent, const char* message);

}  // namespace qtui
