// The command of the window's first show. Real Windows replaces a first SW_SHOWNORMAL, SW_SHOW or
// SW_SHOWDEFAULT of the main window with the command that started the program, maximized among
// them; Wine does not, so the decision is tested apart from the call.
#include <gtest/gtest.h>

#include <windows.h>

#include "frontend/win32/WindowPlacer.h"
#include "tests/support/CaseName.h"
#include "tests/support/CasePrinter.h"

namespace winetests {
namespace {

using tests::PrintTo;

struct FirstShow {
    const char* Name;
    int Started;  // the command that the program was started with
    int Shown;    // the command of the first show
};

const FirstShow FirstShows[] = {
    // Normal through a command that Windows does not replace with the starter's.
    {"Normal", SW_SHOWNORMAL, SW_RESTORE},
    {"Show", SW_SHOW, SW_RESTORE},
    {"Default", SW_SHOWDEFAULT, SW_RESTORE},
    {"Maximized", SW_SHOWMAXIMIZED, SW_RESTORE},
    {"Restore", SW_RESTORE, SW_RESTORE},
    {"Minimized", SW_SHOWMINIMIZED, SW_SHOWMINIMIZED},
    {"MinimizedInactive", SW_SHOWMINNOACTIVE, SW_SHOWMINNOACTIVE},
    {"Minimize", SW_MINIMIZE, SW_MINIMIZE},
    {"NormalInactive", SW_SHOWNOACTIVATE, SW_SHOWNOACTIVATE},
    {"ShowInactive", SW_SHOWNA, SW_SHOWNA},
};

class FirstShowTest : public ::testing::TestWithParam<FirstShow> {};

TEST_P(FirstShowTest, TheWindowShowsNormalThroughACommandWindowsKeepsAndMinimizedStaysMinimized)
{
    EXPECT_EQ(win32ui::FirstShowCommand(GetParam().Started), GetParam().Shown);
}

INSTANTIATE_TEST_SUITE_P(Shows, FirstShowTest, testing::ValuesIn(FirstShows), tests::CaseName());

}  // namespace
}  // namespace winetests
