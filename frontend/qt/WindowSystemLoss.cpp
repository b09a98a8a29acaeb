#include "frontend/qt/WindowSystemLoss.h"

#include <QString>
#include <QtGlobal>
#include <cstdlib>

#include "frontend/qt/FormWidget.h"
// After Qt's headers: Xlib's macros (Bool, Status) break them.
#include <X11/Xlib.h>

namespace qtui {

namespace {

FormWidget* armedWindow = nullptr;
// From the arming to the end of the program, unless forgotten: the program's own line then says
// that the connection broke, and Qt's and Xlib's lines (in English) are not written before it.
bool ownLine = false;
QtMessageHandler qtHandler = nullptr;
XIOErrorHandler xlibHandler = nullptr;

void SaveBeforeTheExit()
{
    FormWidget* window = armedWindow;
    armedWindow = nullptr;
    if (window)
        window->SaveAfterWindowSystemLoss();
}

void QtMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (ownLine && text.startsWith(QLatin1String("The X11 connection broke")))
        return;
    qtHandler(type, context, text);
}

// Xlib ends the program (status 1) once this returns, as its own handler does after its lines.
int XlibConnectionLost(Display* display)
{
    return ownLine ? 0 : xlibHandler(display);
}

}  // namespace

void SaveAtWindowSystemLoss(FormWidget& window)
{
    static const bool registered = [] {
        qtHandler = qInstallMessageHandler(QtMessage);
        xlibHandler = XSetIOErrorHandler(XlibConnectionLost);
        return std::atexit(SaveBeforeTheExit) == 0;
    }();
    if (registered) {
        armedWindow = &window;
        ownLine = true;
    }
}

void ForgetWindowSystemLoss()
{
    armedWindow = nullptr;
    ownLine = false;
}

}  // namespace qtui
