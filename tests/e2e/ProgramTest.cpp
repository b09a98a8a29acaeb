#include "tests/e2e/ProgramTest.h"

#include <iostream>
#include <sstream>

#include "tests/e2e/ProgramFiles.h"
#include "tests/e2e/WindowReading.h"

namespace e2e {

ProgramTest::ProgramTest(DisplaySetup screen)
    : launcher_(LauncherFromEnvironment()), session_(std::make_unique<Session>(*launcher_, screen))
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
    const WindowId window = Program().WaitForMainWindow();
    Look(window);  // shown and painted, so that it takes clicks
    return window;
}

Image ProgramTest::Look(WindowId window)
{
    // A window that has just mapped may not have painted yet: wait until the form and the list show.
    Image image;
    const bool painted = Screen().WaitUntil(
        [&] {
            image = Screen().Grab(window);
            return FormPainted(image) && image.At(layout::List.X + 160, layout::List.Y + 50) == layout::ListBackground;
        },
        Session::Timeout);
    if (!painted)
        throw std::runtime_error(
            "expected the window to show its frames and its list within 15 s; it does not (a "
            "grab of " +
            std::to_string(image.Width()) + " x " + std::to_string(image.Height()) + " pixels)");
    return image;
}

void ProgramTest::ExpectSameLook(const Image& seen, const Image& expected, const std::string& what, int tolerance)
{
    if (seen == expected)
        return;
    std::ostringstream difference;
    if (seen.Width() != expected.Width() || seen.Height() != expected.Height()) {
        difference << "a grab of " << seen.Width() << " x " << seen.Height() << " pixels, not " << expected.Width()
                   << " x " << expected.Height();
    } else {
        int count = 0;
        for (int y = 0; y < seen.Height(); ++y)
            for (int x = 0; x < seen.Width(); ++x)
                if (!(seen.At(x, y) == expected.At(x, y)) && count++ == 0)
                    difference << "first at (" << x << ", " << y << "): " << Describe(seen.At(x, y)) << " where "
                               << Describe(expected.At(x, y)) << " was expected; ";
        difference << count << " pixels differ";
        if (count <= tolerance)
            return;
    }
    static int saved = 0;
    const std::string name = "look-" + std::to_string(++saved);
    seen.SavePpm(Files().WorkDirectory() / (name + "-seen.ppm"));
    expected.SavePpm(Files().WorkDirectory() / (name + "-expected.ppm"));
    ADD_FAILURE() << "expected " << what << "; " << difference.str() << " (" << name << "-*.ppm)";
}

WindowId ProgramTest::ExpectMessageBoxNaming(const std::string& error, const std::string& file)
{
    const WindowId box = Program().WaitForMessageBox();
    const std::string text = Program().MessageBoxText(box);
    EXPECT_NE(text.find("\n" + error), std::string::npos)
        << "expected the box to name the error \"" << error << "\"; it says:\n"
        << text;
    EXPECT_NE(text.find(file), std::string::npos) << "expected the box to name the file " << file << "; it says:\n"
                                                  << text;
    return box;
}

void ProgramTest::CloseAndExpectExit(WindowId window)
{
    Screen().Close(window);
    EXPECT_EQ(Program().WaitForExit(), 0) << "expected exit status 0 after a close";
}

}  // namespace e2e
