#pragma once

#include <windows.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace win32ui {

// Tells the user what stopped the program, `message` being the words of the box (UTF-8), which go
// to the error stream too, on one line; returns when the user dismisses the box. `owner` is the
// main window once it has shown: the box is its dialog, and the window takes no input until the box
// is dismissed. Before that it is null, so that the box has a taskbar button of its own and is not
// lost behind other windows with a hidden owner.
void ShowFatalErrorBox(HWND owner, const std::string& message);

// The box's text: a line that holds a path and is wider than `columns` (a wide character counting
// as two) is broken after its separators, or, for a name that is wider alone, where it reaches
// the width; the box wraps other lines at their spaces by itself. A path has no spaces to wrap at,
// and a long one would make the box wider than the screen and cut its text.
std::wstring BoxText(std::wstring_view message, std::size_t columns = 60);

}  // namespace win32ui
