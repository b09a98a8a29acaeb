// Where a minimized or maximized window stands on the screen, from the restored place that Windows
// gives relative to the work area of its monitor.
#include <gtest/gtest.h>

#include <windows.h>

#include "frontend/win32/WorkspacePlace.h"
#include "tests/support/CaseName.h"
#include "tests/support/CasePrinter.h"

namespace winetests {
namespace {

using tests::PrintTo;

struct WorkArea {
    const char* Name;
    RECT Monitor;
    RECT Work;
    POINT Screen;  // where the window restored to 300,200 of the work area stands
};

const WorkArea WorkAreas[] = {
    {"TaskbarAtTheBottom", {0, 0, 1280, 1024}, {0, 0, 1280, 984}, {300, 200}},
    {"TaskbarAtTheTop", {0, 0, 1280, 1024}, {0, 40, 1280, 1024}, {300, 240}},
    {"TaskbarAtTheLeft", {0, 0, 1280, 1024}, {62, 0, 1280, 1024}, {362, 200}},
    {"SecondMonitorLeftOfThePrimaryWithTheTaskbarAtTheTop", {-1920, -56, 0, 1024}, {-1920, -16, 0, 1024}, {300, 240}},
    {"SecondMonitorRightWithTheTaskbarAtTheLeft", {1280, 0, 2560, 1024}, {1340, 0, 2560, 1024}, {360, 200}},
};

class WorkspacePlaceTest : public ::testing::TestWithParam<WorkArea> {};

TEST_P(WorkspacePlaceTest, ARestoredPlaceMovesByTheWorkAreasOffsetFromItsMonitor)
{
    const WorkArea& area = GetParam();
    const RECT screen = win32ui::ScreenFromWorkspace({300, 200, 520, 400}, area.Work, area.Monitor);
    EXPECT_EQ(screen.left, area.Screen.x);
    EXPECT_EQ(screen.top, area.Screen.y);
    EXPECT_EQ(screen.right - screen.left, 220) << "expected the size to stay";
    EXPECT_EQ(screen.bottom - screen.top, 200);
}

INSTANTIATE_TEST_SUITE_P(WorkAreas, WorkspacePlaceTest, testing::ValuesIn(WorkAreas), tests::CaseName());

}  // namespace
}  // namespace winetests
