#pragma once

class QApplication;

namespace qtui {

// Qt scales a window by whole logical pixels, which at 125 % or 150 % cannot reach every device
// pixel: edges that meet in twips would miss one another, and lines come out one or two pixels
// wide. The program therefore lays its window out in device pixels itself, through the one twips
// rule at the screen's DPI, as the Windows build does, with Qt's own scaling off.

// Before the application is made: takes the scale factor that the user set for Qt
// (QT_SCALE_FACTOR) over from Qt, and turns Qt's scaling off; on Wayland Qt keeps scaling.
void TakeOverScaling();

// Once the application stands: the DPI of the screen's device pixels, 96 at 100 %: the screen's
// logical DPI (Xft.dpi on X11) times the factor taken over.
int DeviceDpi();

// Scales what Qt draws by itself, the message box and the list's scroll bar among it, to the same
// DPI: the application's font and the style's sizes.
void ScaleApplication(QApplication& application);

}  // namespace qtui
