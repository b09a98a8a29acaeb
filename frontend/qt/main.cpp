#include <QApplication>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "frontend/qt/ApplicationStart.h"
#include "frontend/qt/DeviceScale.h"
#include "frontend/qt/ExecutableDirectory.h"
#include "frontend/qt/FormWidget.h"
#include "frontend/qt/MessageLanguage.h"
#include "frontend/qt/StandardDescriptors.h"
#include "frontend/qt/TerminationSignals.h"
#include "frontend/qt/WindowSystemLoss.h"
#include "platform/SystemClock.h"

namespace {

// Wayland lets no program place its own window, and the program reopens where the user left it:
// prefer X11 through XWayland, unless the user has chosen a platform.
void PreferX11()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

}  // namespace

int main(int argc, char* argv[])
{
    qtui::OpenClosedStandardDescriptors();
    // A closed error stream (a launcher that has gone) then costs only the line, not the program.
    std::signal(SIGPIPE, SIG_IGN);
    PreferX11();
    qtui::TakeOverScaling();
    const std::unique_ptr<QApplication> application = qtui::StartApplication(argc, argv);
    qtui::ScaleApplication(*application);
    qtui::LoadQtTranslations(*application);
    const platform::SystemClock clock;
    const qtui::ExecutableDirectory directory;
    qtui::FormWidget window(clock, directory);
    // Also while the box of a failing start waits for an answer.
    qtui::EndSessionOnTerminationSignals(window);
    if (!window.Load())
        return EXIT_FAILURE;
    window.show();
    qtui::SaveAtWindowSystemLoss(window.Form());
    const int status = application->exec();
    qtui::ForgetWindowSystemLoss();
    const int exitStatus = window.HasFailed() ? EXIT_FAILURE : status;
    // Qt's Wayland client may wait for ever, tearing down, for its event thread, which waits for a
    // read that no thread finishes. The window is gone, its place saved and every file closed: on
    // Wayland the program ends here, without that teardown.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        std::fflush(nullptr);
        std::_Exit(exitStatus);
    }
    return exitStatus;
}
