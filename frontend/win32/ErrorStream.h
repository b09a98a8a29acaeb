#pragma once

#include <string>

namespace win32ui {

// Writes `message` (UTF-8) to the error stream as one line, where the program was started from a
// console or with its output kept; a program started from the desktop has no error stream, and the
// write goes nowhere.
void WriteErrorLine(const std::string& message);

}  // namespace win32ui
