#pragma once

namespace qtui {

class FormWidget;

// Turns SIGTERM, SIGHUP and SIGINT, with which the end of a desktop session or a terminal (or
// Ctrl+C) stops a program, into the end of the session for `window` (FormWidget::EndSession),
// after which the program ends, also while a box of an earlier failure waits for an answer. A
// signal that the program was started to ignore (nohup, SIGINT in a background job) stays ignored.
void EndSessionOnTerminationSignals(FormWidget& window);

}  // namespace qtui
