#pragma once

#include <QWidget>

namespace qtui {

// Turns SIGTERM, SIGHUP and SIGINT, with which the end of a desktop session or a terminal stops a
// program, into a close of `window`, so that its close handler runs as at any other close.
void CloseOnTerminationSignals(QWidget* window);

}  // namespace qtui
