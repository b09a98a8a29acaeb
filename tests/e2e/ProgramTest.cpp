#include "tests/e2e/ProgramTest.h"

#include <iostream>
#include <pwd.h>
#include <unistd.h>

#include "tests/e2e/ProgramFiles.h"
#include "tests/e2e/WindowReading.h"

namespace e2e {

ProgramTest::ProgramTest() : launcher_(LauncherFromEnvironment()), session_(std::make_unique<Session>(*launcher_))
{
}

void ProgramTest::TearDown()
{
    if (!HasFailure())
        return;
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "." + test->name();
    for (char& c : name)
        if (c == '/')
            c = '_';
    session_->KeepEvidence(name);
    std::cerr << "The test's files, logs and grabs are kept in " << Files().Root() << '\n';
}

void ProgramTest::StartWith(int entries, const LocalTime& time, int top, int left)
{
    Files().Write("nittei.txt", CodedSchedule(entries));
    Files().Write("ichi.txt", PositionFile(top, left));
    Program().Start({time, {}, {}});
}

WindowId ProgramTest::MainWindow()
{
    return Program().WaitForMainWindow();
}

Image ProgramTest::Look(WindowId window)
{
    // A window that has just mapped may not have painted yet: wait until its list has a frame.
    Image image;
    const bool painted = Screen().WaitUntil(
        [&] {
            image = Screen().Grab(window);
            return image.Width() == layout::ClientWidth && image.At(layout::List.X + 160, layout::List.Y + 50) ==
                                                               layout::ListBackground;
        },
        Session::Timeout);
    if (!painted)
        throw std::runtime_error("expected the window to show its list within 15 s; it shows no list (a grab of " +
                                 std::to_string(image.Width()) + " x " + std::to_string(image.Height()) + " pixels)");
    return image;
}

void ProgramTest::CloseAndExpectExit(WindowId window)
{
    Screen().Close(window);
    EXPECT_EQ(Program().WaitForExit(), 0) << "expected exit status 0 after a close";
}

StartOptions AsOrdinaryUser(Sandbox& files, const LocalTime& time)
{
    if (::geteuid() != 0)
        return {time, {}, {}};
    const passwd* nobody = ::getpwnam("nobody");
    if (!nobody)
        throw std::runtime_error("the tests run as root and there is no user \"nobody\" to run the program as");
    files.GiveTo(nobody->pw_uid, nobody->pw_gid);
    return {time,
            {"setpriv", "--reuid=" + std::to_string(nobody->pw_uid), "--regid=" + std::to_string(nobody->pw_gid),
             "--clear-groups", "--"},
            {}};
}

}  // namespace e2e
