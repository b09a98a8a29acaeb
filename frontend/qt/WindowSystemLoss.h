#pragma once

namespace qtui {

class FormWidget;

// Qt (or Xlib beneath it, whichever notices first) ends the program at once (exit status 1) when
// the connection to the X server breaks, as at the end of a session whose server goes first, and
// no close runs. While armed, the exit then saves the window's place first
// (FormWidget::SaveAfterWindowSystemLoss), whose line on the error stream, in the user's
// language, stands in place of Qt's and Xlib's own. Armed while the window shows; forgotten at
// its close, at the end of the session and at a failure, after which nothing is written.
void SaveAtWindowSystemLoss(FormWidget& window);
void ForgetWindowSystemLoss();

}  // namespace qtui
