#include "frontend/qt/WindowSystemLoss.h"

#include <QString>
#include <QtGlobal>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/Dispatch.h"
#include "app/Form1.h"
#include "frontend/qt/ErrorStream.h"
#include "frontend/qt/MessageLanguage.h"
#include "platform/ErrorMessage.h"
// After Qt's headers: Xlib's macros (Bool, Status) break them.
#include <X11/Xlib.h>

namespace qtui {

namespace {

app::Form1* armedForm = nullptr;
// From the arming to the end of the program, unless forgotten: the program's own line then says
// that the connection broke, and Qt's and Xlib's lines (in English) are not written before it.
bool ownLine = false;
QtMessageHandler qtHandler = nullptr;
XIOErrorHandler xlibHandler = nullptr;

void SaveAfterWindowSystemLoss(app::Form1& form)
{
    std::string failure;
    std::int16_t cancel = 0;
    app::Dispatch(
        MessageLanguage, [&] { form.Form_Unload(cancel); }, [&](const std::string& message) { failure = message; });
    std::string line = platform::ErrorMessage(platform::ErrorKind::WindowSystemLost, {}, {}, MessageLanguage());
    if (!failure.empty())
        line += "\n" + failure;
    WriteErrorLine(line);
}

void SaveBeforeTheExit()
{
    app::Form1* form = armedForm;
    armedForm = nullptr;
    if (form)
        SaveAfterWindowSystemLoss(*form);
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

void SaveAtWindowSystemLoss(app::Form1& form)
{
    static const bool registered = [] {
        qtHandler = qInstallMessageHandler(QtMessage);
        xlibHandler = XSetIOErrorHandler(XlibConnectionLost);
        return std::atexit(SaveBeforeTheExit) == 0;
    }();
    if (registered) {
        armedForm = &form;
        ownLine = true;
    }
}

void ForgetWindowSystemLoss()
{
    armedForm = nullptr;
    ownLine = false;
}

}  // namespace qtui
