#pragma once

namespace win32ui {

// The main window's class, by which other programs and the tests find the window.
inline constexpr wchar_t MainWindowClass[] = L"TodaysBrimsel2009Form1";

}  // namespace win32ui
