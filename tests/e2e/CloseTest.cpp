#include <gtest/gtest.h>

#include <csignal>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/e2e/ProgramFiles.h"
#include "tests/e2e/ProgramTest.h"
#include "tests/e2e/SeasonDays.h"
#include "tests/support/CaseName.h"
#include "tests/support/CasePrinter.h"

namespace e2e {
namespace {

using tests::PrintTo;

// Where the user leaves the window before closing it, in screen pixels of the frame's top-left.
struct Place {
    const char* Name;
    std::optional<std::pair<int, int>> MoveTo;  // nothing: where it opened, (200, 100)
};

const Place Places[] = {
    {"WhereItOpened", std::nullopt},
    {"MovedElsewhere", std::pair{400, 300}},
    {"PartlyLeftOfTheScreen", std::pair{-10, 40}},  // 600 and -150 twips
};

// How the window comes to close: the window manager's close button, or the end of the session,
// which sends the program SIGTERM (systemd, a session manager) or SIGHUP (a terminal that goes),
// or an interrupt.
struct Ending {
    const char* Name;
    int Signal;  // 0: the close button
};

const Ending Endings[] = {
    {"ByTheCloseButton", 0},
    {"BySigterm", SIGTERM},
    {"BySighup", SIGHUP},
    {"BySigint", SIGINT},  // Ctrl+C in the terminal that started it
};

// Every place with every ending.
struct Close {
    std::string Name;
    Place Where;
    Ending How;
};

std::vector<Close> Closes()
{
    std::vector<Close> closes;
    for (const Place& place : Places)
        for (const Ending& ending : Endings)
            closes.push_back({std::string(place.Name) + ending.Name, place, ending});
    return closes;
}

class CloseTest : public ProgramTest, public ::testing::WithParamInterface<Close> {};

TEST_P(CloseTest, SavesThePlaceOnceEndsWithStatus0AndTheNextStartOpensThere)
{
    const Place& place = GetParam().Where;
    const Ending& ending = GetParam().How;
    if (ending.Signal != 0 && ProgramLauncher().Name() != "native")
        GTEST_SKIP() << "signals end the Linux build's session; Windows ends it with its own messages";
    const auto [x, y] = place.MoveTo.value_or(std::pair{200, 100});
    Files().Write("nittei.txt", CodedSchedule(183));
    Files().Write("ichi.txt", "1500\r\n3000\r\n9999\r\n");  // a third line, which a save drops
    Program().Start({layout::May1, {}, {}});
    const WindowId window = MainWindow();
    if (place.MoveTo) {
        ASSERT_TRUE(Screen().Move(window, x, y, Session::Timeout)) << "the window manager did not move the window";
    }

    if (ending.Signal == 0) {
        CloseAndExpectExit(window);
    } else {
        Program().SendSignal(ending.Signal);
        EXPECT_EQ(Program().WaitForExit(), 0) << "expected exit status 0 after " << ending.Name;
    }
    EXPECT_EQ(Program().Writes().Replacements("ichi.txt"), 1) << "expected ichi.txt to be written once";
    EXPECT_EQ(Files().Read("ichi.txt"), PositionFile(y * 15, x * 15))
        << "expected the place (" << x << ", " << y << ") in twips, top edge first";

    if (x < 0 && ProgramLauncher().KeepsWindowsOnScreen())
        GTEST_SKIP() << "the window manager brings a window that " << ProgramLauncher().Name()
                     << " opens partly off the screen back onto it";
    Program().Start({layout::May1, {}, {}});
    const WindowId reopened = MainWindow();
    EXPECT_EQ(Screen().PlacesShown(reopened), (std::vector<std::pair<int, int>>{{x, y}}))
        << "expected the next start to show the window at (" << x << ", " << y << ") only";
    CloseAndExpectExit(reopened);
}

INSTANTIATE_TEST_SUITE_P(Cases, CloseTest, testing::ValuesIn(Closes()), tests::CaseName());

}  // namespace
}  // namespace e2e
