/*
 * Drives the form's handlers over real files in a test folder, with a fixed date and a window that
 * records the calls made on it. A load reads both files, fills the display and then moves the
 * window; a refresh saves the place and loads again; a close only saves. The tests check the order
 * of these steps through the recorded calls and the bytes of the files, and check that a failure
 * leaves the form refusing further work.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "app/Form1.h"
#include "platform/ProgramError.h"
#include "tests/support/CaseName.h"
#include "tests/support/CasePrinter.h"
#include "tests/support/FakeHost.h"
#include "tests/support/PositionBytes.h"
#include "tests/support/ProgramErrorMatcher.h"
#include "tests/support/RecordingWindow.h"
#include "tests/support/TestFiles.h"

using namespace std::chrono;

namespace {

using tests::PrintTo;
using Calls = std::vector<std::string>;

// Members are built in the order they are declared, which matters here: directory needs the path
// of files, and form needs window, clock and directory. The constructor's body writes the two
// files only after form exists, so they are there for Form_Load, not for the form's construction.
class Form1Test : public testing::Test {
protected:
    Form1Test() : directory(files.Path())
    {
        files.Write("nittei.txt", Schedule);
        files.Write("ichi.txt", Position);
    }

    static constexpr const char* Schedule = "a\r\nb\r\nc\r\n";
    static inline const std::string Position = tests::PositionFile(960, 480);

    tests::TestDirectory files;
    tests::FixedDirectory directory;
    tests::FixedClock clock{2009y / April / 8};
    tests::RecordingWindow window;
    app::Form1 form{window, clock, directory};
};

TEST_F(Form1Test, LoadFillsTheWindowThenMovesIt)
{
    form.Form_Load();
    // The display is filled before the window moves, and reach comes last, once both coordinates
    // are set.
    EXPECT_EQ(window.calls, (Calls{"caption", "clear", "row", "select", "top", "left", "reach"}));
    EXPECT_EQ(window.todayLine, "b");
    // The list starts at today's entry: on the fixed date that is the second one, so "a" is not
    // shown.
    EXPECT_EQ(window.rows, (Calls{"b", "c"}));
    EXPECT_EQ(window.top, 960);
    EXPECT_EQ(window.left, 480);
}

// Both files are read before anything in the window changes; nothing is written.
struct ReadingCase {
    const char* Name;
    const char* file;
    std::string bytes;  // empty: the file is removed
    platform::ErrorKind error;
};

// One line holds one number where a position needs two. By the scanner's splitting, 367 commas and
// a line end make 368 empty fields, more than the 366 entries a schedule may hold.
const ReadingCase ReadingCases[] = {
    {"NoSchedule", "nittei.txt", "", platform::ErrorKind::FileNotFound},
    {"NoPositionFile", "ichi.txt", "", platform::ErrorKind::FileNotFound},
    {"APositionOfOneLine", "ichi.txt", "960\r\n", platform::ErrorKind::InputPastEnd},
    {"AScheduleOfTooManyEntries", "nittei.txt", std::string(367, ',') + "\r\n", platform::ErrorKind::TooManyEntries},
};

// Form1Test already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class FailedReadingTest : public Form1Test, public testing::WithParamInterface<ReadingCase> {};

TEST_P(FailedReadingTest, LeavesTheWindowAndTheFilesAlone)
{
    const ReadingCase& c = GetParam();
    const bool schedule = c.file == std::string("nittei.txt");
    if (c.bytes.empty())
        std::filesystem::remove(files.Path() / c.file);
    else
        files.Write(c.file, c.bytes);

    EXPECT_THAT([&] { form.Form_Load(); }, tests::Raises(tests::IsError(c.error)));
    EXPECT_TRUE(window.calls.empty());
    // A file that was missing must still be missing: the load creates none.
    EXPECT_EQ(files.Exists(c.file), !c.bytes.empty());
    if (!c.bytes.empty()) {
        EXPECT_EQ(files.Read(c.file), c.bytes);
    }
    EXPECT_EQ(files.Read(schedule ? "ichi.txt" : "nittei.txt"), schedule ? Position : Schedule);
}

INSTANTIATE_TEST_SUITE_P(Readings, FailedReadingTest, testing::ValuesIn(ReadingCases), tests::CaseName());

TEST_F(Form1Test, ARefusedPlaceStopsTheLoadAfterTheDisplayIsFilled)
{
    window.refuseTop = true;
    EXPECT_THAT([&] { form.Form_Load(); }, tests::Raises(tests::IsError(platform::ErrorKind::PositionRefused)));
    // The refused call is itself recorded, and neither left nor reach follows it.
    EXPECT_EQ(window.calls, (Calls{"caption", "clear", "row", "select", "top"}));
}

TEST_F(Form1Test, ARefreshSavesThePlaceThenReloadsWhereTheWindowStands)
{
    form.Form_Load();
    window.top = 600;
    window.left = -150;
    files.Write("nittei.txt", "x\r\ny\r\n");
    // The save has to come before the reload, which moves the window to the place in ichi.txt: the
    // other way round, the window would jump back to 960/480.
    form.Label2_DblClick();
    EXPECT_EQ(files.Read("ichi.txt"), tests::PositionFile(600, -150));
    EXPECT_EQ(window.top, 600);
    EXPECT_EQ(window.left, -150);
    EXPECT_EQ(window.todayLine, "y");
    EXPECT_EQ(window.rows, (Calls{"y"}));
}

TEST_F(Form1Test, ACloseSavesThePlaceAndLetsTheCloseGoAhead)
{
    form.Form_Load();
    window.top = 600;
    window.left = -150;
    // Starts at 1, so that the 0 below shows that Form_Unload set it.
    std::int16_t cancel = 1;
    form.Form_Unload(cancel);
    EXPECT_EQ(cancel, 0);
    EXPECT_EQ(files.Read("ichi.txt"), tests::PositionFile(600, -150));
}

// ichi.txt puts the window at pixel 64/32, which no monitor shows now: the reach brings it to 20/10.
TEST_F(Form1Test, APlaceBroughtWithinReachIsKeptForItsMonitorUntilTheWindowMoves)
{
    // Set before the load, which is when the reach is applied. A pixel is 15 twips here: 960/480
    // is pixel 64/32, and pixel 20/10 is 300/150.
    window.reachesTo = platform::PixelPlace{20, 10};
    form.Form_Load();
    ASSERT_EQ(window.Place().Top, 300);

    form.Label2_DblClick();
    EXPECT_EQ(files.Read("ichi.txt"), tests::PositionFile(960, 480)) << "a refresh writes back the place read";
    EXPECT_EQ(window.pixels, (platform::PixelPlace{20, 10})) << "and the window stays";
    std::int16_t cancel = 1;
    form.Form_Unload(cancel);
    EXPECT_EQ(files.Read("ichi.txt"), tests::PositionFile(960, 480)) << "so does a close";

    // One pixel is enough to count as a move: 21 and 10 pixels give 315/150, and the place read
    // from the file is given up.
    window.StandAt({21, 10});
    form.Form_Unload(cancel);
    EXPECT_EQ(files.Read("ichi.txt"), tests::PositionFile(315, 150)) << "once moved, the window's place";
}

TEST_F(Form1Test, TheCloseGoesAheadWhenUnloadLetsItOrAfterAFailure)
{
    // The argument is the cancel value that an unload leaves: 0 lets the close go ahead, and a
    // value of either sign holds it back. After a failed load even 1 no longer does, so the window
    // can still be closed.
    EXPECT_TRUE(form.CloseGoesAhead(0));
    EXPECT_FALSE(form.CloseGoesAhead(1));
    EXPECT_FALSE(form.CloseGoesAhead(-1));
    std::filesystem::remove(files.Path() / "ichi.txt");
    EXPECT_ANY_THROW(form.Form_Load());
    EXPECT_TRUE(form.CloseGoesAhead(1));
}

// A refresh after the schedule was removed: the place is saved first, the reload stops, the display
// stays, and from then on no handler does anything.
TEST_F(Form1Test, AfterAFailedRefreshNoHandlerRuns)
{
    form.Form_Load();
    std::filesystem::remove(files.Path() / "nittei.txt");
    window.top = 600;
    // Forgets the calls of the first load, so that any call seen later comes from the refresh.
    window.calls.clear();
    EXPECT_THAT([&] { form.Label2_DblClick(); }, tests::Raises(tests::IsError(platform::ErrorKind::FileNotFound)));
    EXPECT_EQ(files.Read("ichi.txt"), tests::PositionFile(600, 480));
    EXPECT_TRUE(window.calls.empty());
    EXPECT_TRUE(form.HasFailed());

    // The schedule is back, so a reload would now succeed, and a save would write 1200: only the
    // form's failed state keeps both handlers from acting.
    files.Write("nittei.txt", "a\r\n");
    window.top = 1200;
    std::int16_t cancel = 1;
    form.Form_Unload(cancel);
    form.Label2_DblClick();
    EXPECT_EQ(files.Read("ichi.txt"), tests::PositionFile(600, 480));
    EXPECT_TRUE(window.calls.empty());
}

// A directory in the save's way at a refresh or a close: the save stops with an error that names
// ichi.txt, the directory stays, and a refresh does not reload.
enum class Handler { Refresh, Close };

struct BlockedCase {
    const char* Name;
    Handler handler;
};

const BlockedCase BlockedCases[] = {
    {"RefreshWithADirectoryAtThePositionFile", Handler::Refresh},
    {"CloseWithADirectoryAtThePositionFile", Handler::Close},
};

class SaveBlockedTest : public Form1Test, public testing::WithParamInterface<BlockedCase> {};

TEST_P(SaveBlockedTest, StopsTheSaveAndLeavesWhatStood)
{
    const Handler handler = GetParam().handler;
    form.Form_Load();
    std::filesystem::remove(files.Path() / "ichi.txt");
    std::filesystem::create_directory(files.Path() / "ichi.txt");
    // A reload would show "y" as today's line, so the "b" found at the end proves that none took
    // place.
    files.Write("nittei.txt", "x\r\ny\r\n");
    window.top = 600;
    window.calls.clear();
    std::int16_t cancel = 0;

    EXPECT_THAT(
        [&] {
            if (handler == Handler::Refresh)
                form.Label2_DblClick();
            else
                form.Form_Unload(cancel);
        },
        tests::Raises(tests::IsError(platform::ErrorKind::NotAFile, tests::FilePathOf(files.Path() / "ichi.txt"))));
    // The directory must survive the save, neither removed nor replaced by a file.
    EXPECT_TRUE(std::filesystem::is_directory(files.Path() / "ichi.txt"));
    EXPECT_TRUE(window.calls.empty()) << "expected no reload";
    EXPECT_EQ(window.todayLine, "b");
}

INSTANTIATE_TEST_SUITE_P(Saves, SaveBlockedTest, testing::ValuesIn(BlockedCases), tests::CaseName());

}  // namespace
