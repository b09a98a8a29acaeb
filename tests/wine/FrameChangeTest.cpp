// A theme or a caption size that changes while the window shows: Windows keeps the window's outer
// size, and the window sizes its frame anew so that its client area stays the layout's. Run in a
// prefix of its own (wine.window.frame-change), since the caption's size is the whole desktop's.
#include <gtest/gtest.h>

#include <string>
#include <windows.h>

#include "OwnWindow.h"
#include "tests/support/CaseName.h"
#include "tests/support/CasePrinter.h"

namespace winetests {
namespace {

using tests::PrintTo;

struct FrameChange {
    const char* Name;
    UINT Notice;  // what Windows tells the window after the caption grew
    WPARAM NoticeWParam;
    bool Minimized;  // the window is minimized while the caption grows, and restored afterwards
};

const FrameChange FrameChanges[] = {
    {"CaptionSize", WM_SETTINGCHANGE, SPI_SETNONCLIENTMETRICS, false},
    {"Theme", WM_THEMECHANGED, 0, false},
    {"DesktopComposition", WM_DWMCOMPOSITIONCHANGED, 0, false},
    {"CaptionSizeWhileMinimized", WM_SETTINGCHANGE, SPI_SETNONCLIENTMETRICS, true},
};

// Wine asks the X server for a visible window's new state and takes it up when the server answers.
template <typename Condition>
bool WaitFor(Condition condition)
{
    for (int wait = 0; wait < 200 && !condition(); ++wait) {
        HandleMessages();
        Sleep(10);
    }
    return condition();
}

NONCLIENTMETRICSW FrameMetrics()
{
    NONCLIENTMETRICSW metrics = {};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    return metrics;
}

class FrameChangeTest : public ShownWindowTest<::testing::TestWithParam<FrameChange>> {
protected:
    void TearDown() override
    {
        if (original_)
            SystemParametersInfoW(SPI_SETNONCLIENTMETRICS, sizeof *original_, &*original_, 0);
    }

    // Makes the caption `taller` pixels taller. Wine tells no window of it, and of a theme there is
    // none: the test tells the window as Windows does.
    void GrowTheCaption(int taller)
    {
        NONCLIENTMETRICSW metrics = FrameMetrics();
        original_ = metrics;
        metrics.iCaptionHeight += taller;
        ASSERT_TRUE(SystemParametersInfoW(SPI_SETNONCLIENTMETRICS, sizeof metrics, &metrics, 0));
    }

private:
    std::optional<NONCLIENTMETRICSW> original_;
};

TEST_P(FrameChangeTest, TheClientAreaStaysTheLayoutsAndTheWindowItsPlace)
{
    const FrameChange& change = GetParam();
    const HWND window = Window();
    RECT before;
    GetWindowRect(window, &before);
    if (change.Minimized) {
        ShowWindow(window, SW_MINIMIZE);
        ASSERT_TRUE(WaitFor([&] { return IsIconic(window) != FALSE; }));
    }

    ASSERT_NO_FATAL_FAILURE(GrowTheCaption(12));
    SendMessageW(window, change.Notice, change.NoticeWParam, 0);
    HandleMessages();
    if (change.Minimized) {
        ShowWindow(window, SW_RESTORE);
        ASSERT_TRUE(WaitFor([&] { return IsIconic(window) == FALSE; }));
        HandleMessages();
    }

    RECT outer, client;
    GetWindowRect(window, &outer);
    GetClientRect(window, &client);
    EXPECT_EQ(client.right, 212);
    EXPECT_EQ(client.bottom, 167);
    EXPECT_EQ(outer.bottom - outer.top, before.bottom - before.top + 12) << "expected a frame 12 pixels taller";
    EXPECT_EQ(outer.left, before.left) << "expected the window to stay where it stands";
    EXPECT_EQ(outer.top, before.top);
}

INSTANTIATE_TEST_SUITE_P(Changes, FrameChangeTest, testing::ValuesIn(FrameChanges), tests::CaseName());

}  // namespace
}  // namespace winetests
