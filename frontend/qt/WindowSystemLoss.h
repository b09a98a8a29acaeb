#pragma once

namespace app {
class Form1;
}

namespace qtui {

// Qt (or Xlib beneath it, whichever notices first) ends the program at once (exit status 1) when
// the connection to the X server breaks, as at the end of a session whose server goes first, and
// no close runs. While armed, the exit then runs the form's close handler first, which saves the
// place that the window system reported last, and writes why the program ends, and a failure of
// the save, to the error stream, in the user's language, in place of Qt's and Xlib's own lines.
// Armed while the window shows; forgotten at its close, at the end of the session and at a
// failure, after which nothing is written.
void SaveAtWindowSystemLoss(app::Form1& form);
void ForgetWindowSystemLoss();

}  // namespace qtui
