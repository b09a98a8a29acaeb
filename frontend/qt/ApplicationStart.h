#pragma once

#include <QApplication>
#include <memory>

namespace qtui {

// The application, once its window system stands. Where none starts (no display, or no platform
// plugin that loads), Qt would abort with a core dump after lines of its own; the program writes
// one line in the user's language instead and ends with status 1. Qt's other messages of the
// start are held back until then and written after it.
std::unique_ptr<QApplication> StartApplication(int& argc, char** argv);

}  // namespace qtui
