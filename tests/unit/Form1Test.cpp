#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "FakeHost.h"
#include "PositionBytes.h"
#include "ProgramErrorMatcher.h"
#include "RecordingWindow.h"
#include "TestFiles.h"
#include "app/Form1.h"
#include "platform/ProgramError.h"

using namespace std::chrono;

namespace {

using Calls = std::vector<std::string>;

class Form1Test : public testing::Test {
protected:
    Form1Test() : directory(files.Path())
    {
        files.Write("nittei.txt", "a\r\nb\r\nc\r\n");
        files.Write("ichi.txt", tests::PositionFile(960, 480));
    }

    tests::TestDirectory files;
    tests::FixedDirectory directory;
    tests::FixedClock clock{2009y / April / 8};
    tests::RecordingWindow window;
    app::Form1 form{window, clock, directory};
};

TEST_F(Form1Test, LoadFillsTheWindowThenMovesIt)
{
    form.Form_Load();
    EXPECT_EQ(window.calls, (Calls{"caption", "clear", "row", "select", "top", "left", "reach"}));
    EXPECT_EQ(window.todayLine, "b");
    EXPECT_EQ(window.rows, (Calls{"b", "c"}));
    EXPECT_EQ(window.top, 960);
    EXPECT_EQ(window.left, 480);
}

// Both files are read before anything in the window changes; nothing is written.
TEST_F(Form1Test, AFailedReadingLeavesTheWindowAndTheFilesAlone)
{
    struct Case {
        const char* file;
        std::string bytes;  // empty: the file is removed
        platform::ErrorKind error;
    };
    const Case cases[] = {
        {"nittei.txt", "", platform::ErrorKind::FileNotFound},
        {"ichi.txt", "", platform::ErrorKind::FileNotFound},
        {"ichi.txt", "960\r\n", platform::ErrorKind::InputPastEnd},
        {"nittei.txt", std::string(367, ',') + "\r\n", platform::ErrorKind::TooManyEntries},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.bytes.substr(0, 8));
        tests::TestDirectory otherFiles;
        otherFiles.Write("nittei.txt", "a\r\n");
        otherFiles.Write("ichi.txt", tests::PositionFile(960, 480));
        if (c.bytes.empty())
            std::filesystem::remove(otherFiles.Path() / c.file);
        else
            otherFiles.Write(c.file, c.bytes);
        const tests::FixedDirectory otherDirectory(otherFiles.Path());
        tests::RecordingWindow otherWindow;
        app::Form1 otherForm(otherWindow, clock, otherDirectory);

        EXPECT_THAT([&] { otherForm.Form_Load(); }, tests::Raises(tests::IsError(c.error)));
        EXPECT_TRUE(otherWindow.calls.empty());
        EXPECT_EQ(otherFiles.Exists("ichi.txt"), !(c.bytes.empty() && c.file == std::string("ichi.txt")));
        if (std::string(c.file) != "ichi.txt") {
            EXPECT_EQ(otherFiles.Read("ichi.txt"), tests::PositionFile(960, 480));
        }
    }
}

TEST_F(Form1Test, ARefusedPlaceStopsTheLoadAfterTheDisplayIsFilled)
{
    window.refuseTop = true;
    EXPECT_THAT([&] { form.Form_Load(); }, tests::Raises(tests::IsError(platform::ErrorKind::PositionRefused)));
    EXPECT_EQ(window.calls, (Calls{"caption", "clear", "row", "select", "top"}));
}

TEST_F(Form1Test, ARefreshSavesThePlaceThenReloadsWhereTheWindowStands)
{
    form.Form_Load();
    window.top = 600;
    window.left = -150;
    files.Write("nittei.txt", "x\r\ny\r\n");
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
    std::int16_t cancel = 1;
    form.Form_Unload(cancel);
    EXPECT_EQ(cancel, 0);
    EXPECT_EQ(files.Read("ichi.txt"), tests::PositionFile(600, -150));
}

// ichi.txt puts the window at pixel 64/32, which no monitor shows now: the reach brings it to 20/10.
TEST_F(Form1Test, APlaceBroughtWithinReachIsKeptForItsMonitorUntilTheWindowMoves)
{
    window.reachesTo = platform::PixelPlace{20, 10};
    form.Form_Load();
    ASSERT_EQ(window.Place().Top, 300);

    form.Label2_DblClick();
    EXPECT_EQ(files.Read("ichi.txt"), tests::PositionFile(960, 480)) << "a refresh writes back the place read";
    EXPECT_EQ(window.pixels, (platform::PixelPlace{20, 10})) << "and the window stays";
    std::int16_t cancel = 1;
    form.Form_Unload(cancel);
    EXPECT_EQ(files.Read("ichi.txt"), tests::PositionFile(960, 480)) << "so does a close";

    window.StandAt({21, 10});
    form.Form_Unload(cancel);
    EXPECT_EQ(files.Read("ichi.txt"), tests::PositionFile(315, 150)) << "once moved, the window's place";
}

TEST_F(Form1Test, TheCloseGoesAheadWhenUnloadLetsItOrAfterAFailure)
{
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
    window.calls.clear();
    EXPECT_THAT([&] { form.Label2_DblClick(); }, tests::Raises(tests::IsError(platform::ErrorKind::FileNotFound)));
    EXPECT_EQ(files.Read("ichi.txt"), tests::PositionFile(600, 480));
    EXPECT_TRUE(window.calls.empty());
    EXPECT_TRUE(form.HasFailed());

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

const char* Name(Handler handler)
{
    return handler == Handler::Refresh ? "Refresh" : "Close";
}
void PrintTo(Handler handler, std::ostream* out)
{
    *out << Name(handler);
}

class SaveBlockedTest : public Form1Test, public testing::WithParamInterface<Handler> {};

TEST_P(SaveBlockedTest, StopsTheSaveAndLeavesWhatStood)
{
    const Handler handler = GetParam();
    form.Form_Load();
    std::filesystem::remove(files.Path() / "ichi.txt");
    std::filesystem::create_directory(files.Path() / "ichi.txt");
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
    EXPECT_TRUE(std::filesystem::is_directory(files.Path() / "ichi.txt"));
    EXPECT_TRUE(window.calls.empty()) << "expected no reload";
    EXPECT_EQ(window.todayLine, "b");
}

INSTANTIATE_TEST_SUITE_P(Saves, SaveBlockedTest, testing::Values(Handler::Refresh, Handler::Close),
                         [](const testing::TestParamInfo<Handler>& info) {
                             return std::string(Name(info.param)) + "WithADirectoryAtThePositionFile";
                         });

}  // namespace
