// How many requests the close's save sends to the X server for the window's place: the program on
// an Xvfb with openbox of its own, the save run as a close runs it, and the requests counted by the
// X connection's sequence numbers, which grow by one with each request that the program sends.
//   brimsel-save-requests    prints "requests for the place in one save: N"

#include <QApplication>
#include <QTest>
#include <cstdint>
#include <cstdio>
#include <xcb/xcb.h>

#include "BenchFiles.h"
#include "frontend/qt/DeviceScale.h"
#include "frontend/qt/FormWidget.h"
#include "schedule/SeasonCalendar.h"
#include "tests/e2e/VirtualDisplay.h"
#include "tests/support/FakeHost.h"
#include "tests/support/TestFiles.h"

namespace {

// A request that changes nothing, whose number tells how many went before it.
unsigned int NextSequence(xcb_connection_t* connection)
{
    const xcb_get_input_focus_cookie_t cookie = xcb_get_input_focus(connection);
    xcb_discard_reply(connection, cookie.sequence);
    return cookie.sequence;
}

}  // namespace

int main(int argc, char** argv)
{
    const tests::TestDirectory work;
    const e2e::VirtualDisplay display(work.Path());
    qputenv("DISPLAY", display.Name().c_str());
    qputenv("QT_QPA_PLATFORM", "xcb");
    qtui::TakeOverScaling();
    QApplication application(argc, argv);
    const inprocess::ProgramFiles files(183);
    const tests::FixedClock clock(schedule::SeasonStart);
    qtui::FormWidget window(clock, files);
    if (!window.Load())
        return 1;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    QTest::qWait(200);  // the window manager's frame and its extents, taken in
    auto* connection = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    const unsigned int before = NextSequence(connection);
    std::int16_t cancel = 0;
    window.Form().Form_Unload(cancel);
    const unsigned int after = NextSequence(connection);
    std::printf("requests for the place in one save: %u\n", after - before - 1);
    return window.HasFailed() ? 1 : 0;
}
