// The program started as a shortcut's "Run:" setting or `start /max` and `start /min` start it.
#include <gtest/gtest.h>

#include <string>
#include <windows.h>

#include "ProgramRun.h"
#include "tests/support/CaseName.h"
#include "tests/support/CasePrinter.h"
#include "tests/support/PositionBytes.h"

namespace winetests {
namespace {

using tests::PrintTo;

struct StartCommand {
    const char* Name;
    WORD ShowCommand;
    bool Minimized;  // as the window then stands; else normal
};

const StartCommand StartCommands[] = {
    {"Normal", SW_SHOWNORMAL, false},
    {"Maximized", SW_SHOWMAXIMIZED, false},
    {"Minimized", SW_SHOWMINNOACTIVE, true},
};

class StartCommandTest : public ::testing::TestWithParam<StartCommand> {};

// The window has no maximize box and one size: maximized, it would stand where the user did not
// put it.
TEST_P(StartCommandTest, TheWindowOpensAtItsPlaceAndTheCloseKeepsIt)
{
    tests::TestDirectory files;
    files.Write("nittei.txt", "a\r\nb\r\n");
    files.Write("ichi.txt", tests::PositionFile(3000, 4500));
    ProgramRun program(files, GetParam().ShowCommand);
    const HWND window = program.Window();
    ASSERT_NE(window, nullptr) << program.ErrorOutput();
    EXPECT_FALSE(IsZoomed(window));
    EXPECT_EQ(IsIconic(window) != FALSE, GetParam().Minimized);
    // Wine gives no other process a minimized window's restored place: the close's save tells it.
    RECT outer;
    if (!GetParam().Minimized && GetWindowRect(window, &outer)) {
        EXPECT_EQ(outer.left, 300);
        EXPECT_EQ(outer.top, 200);
    }

    PostMessageW(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(program.WaitForExit(5000), 0u);
    EXPECT_EQ(files.Read("ichi.txt"), tests::PositionFile(3000, 4500));
}

INSTANTIATE_TEST_SUITE_P(Starts, StartCommandTest, testing::ValuesIn(StartCommands), tests::CaseName());

}  // namespace
}  // namespace winetests
