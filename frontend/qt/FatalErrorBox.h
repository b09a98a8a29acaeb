#pragma once

#include <QWidget>
#include <string>

namespace qtui {

// Tells the user what stopped the program, `message` being the words of the box, which go to the
// error stream too, on one line; returns when the user dismisses the box. Without a parent (no
// window of the program has shown) the box gets a taskbar entry of its own.
void ShowFatalErrorBox(QWidget* parent, const std::string& message);

}  // namespace qtui
