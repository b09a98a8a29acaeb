// Where everything of the Windows build's window stands at the desktop's scale: the client area,
// each control, each line and the window's place, each edge on the pixel that its twips give. Run
// in a prefix of each DPI (wine.window.dpi-*), and at 96 with the other window tests.
#include <gtest/gtest.h>

#include <string>
#include <vector>
#include <windows.h>

#include "OwnWindow.h"
#include "frontend/win32/BackBuffer.h"
#include "tests/support/FrameLines.h"

namespace winetests {
namespace {

// The pixel of each twips coordinate of the lines, in this order.
constexpr int LineTwips[] = {80, 200, 240, 600, 720, 800, 1000, 1080, 3120};
constexpr std::size_t LineCoordinates = std::size(LineTwips);

struct Scale {
    UINT Dpi;
    SIZE Client;
    // The labels in the order of the window's children, then the list: in the client area.
    RECT Today, TodayLine, Schedule, List;
    POINT Place;  // of the window, from top 960 and left 480 twips
    int LinePixels[LineCoordinates];
};

const Scale Scales[] = {
    {96,
     {212, 167},
     {16, 8, 153, 25},
     {8, 24, 209, 41},
     {16, 48, 65, 65},
     {8, 64, 205, 156},
     {32, 64},
     {5, 13, 16, 40, 48, 53, 67, 72, 208}},
    {120,
     {265, 209},
     {20, 10, 191, 31},
     {10, 30, 261, 51},
     {20, 60, 81, 81},
     {10, 80, 256, 195},
     {40, 80},
     {7, 17, 20, 50, 60, 67, 83, 90, 260}},
    {144,
     {318, 250},
     {24, 12, 229, 37},
     {12, 36, 313, 61},
     {24, 72, 97, 97},
     {12, 96, 307, 234},
     {48, 96},
     {8, 20, 24, 60, 72, 80, 100, 108, 312}},
    {168,
     {371, 292},
     {28, 14, 268, 44},
     {14, 42, 366, 72},
     {28, 84, 114, 114},
     {14, 112, 358, 273},
     {56, 112},
     {9, 23, 28, 70, 84, 93, 117, 126, 364}},
    {192,
     {424, 334},
     {32, 16, 306, 50},
     {16, 48, 418, 82},
     {32, 96, 130, 130},
     {16, 128, 409, 312},
     {64, 128},
     {11, 27, 32, 80, 96, 107, 133, 144, 416}},
};

using LineEnds = tests::FrameLine;
constexpr const auto& Lines = tests::FrameLines;

int LinePixel(const Scale& scale, int twips)
{
    for (std::size_t i = 0; i < LineCoordinates; ++i) {
        if (LineTwips[i] == twips)
            return scale.LinePixels[i];
    }
    ADD_FAILURE() << "no pixel for " << twips << " twips";
    return 0;
}

RECT InClientArea(HWND window, HWND control)
{
    RECT box;
    GetWindowRect(control, &box);
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&box), 2);
    return box;
}

void ExpectRect(const RECT& actual, const RECT& expected, const char* name)
{
    EXPECT_EQ(actual.left, expected.left) << name;
    EXPECT_EQ(actual.top, expected.top) << name;
    EXPECT_EQ(actual.right, expected.right) << name;
    EXPECT_EQ(actual.bottom, expected.bottom) << name;
}

// The scale of this prefix's desktop.
const Scale* ThisScale()
{
    const int dpi = GetDeviceCaps(win32ui::WindowDc(nullptr).Get(), LOGPIXELSY);
    for (const Scale& scale : Scales) {
        if (static_cast<int>(scale.Dpi) == dpi)
            return &scale;
    }
    ADD_FAILURE() << "no rectangles for " << dpi << " DPI";
    return nullptr;
}

using WindowRectanglesTest = ShownWindowTest<>;

TEST_F(WindowRectanglesTest, EachEdgeStandsOnThePixelOfItsTwips)
{
    const Scale* scale = ThisScale();
    ASSERT_NE(scale, nullptr);
    SCOPED_TRACE(std::to_string(scale->Dpi) + " DPI");
    const HWND window = Window();
    RECT client, outer;
    GetClientRect(window, &client);
    GetWindowRect(window, &outer);
    EXPECT_EQ(client.right, scale->Client.cx);
    EXPECT_EQ(client.bottom, scale->Client.cy);
    EXPECT_EQ(outer.left, scale->Place.x);
    EXPECT_EQ(outer.top, scale->Place.y);

    const std::vector<HWND> labels = LabelWindows(window);
    ASSERT_EQ(labels.size(), 3u);
    ExpectRect(InClientArea(window, labels[0]), scale->Today, "Label1(0)");
    ExpectRect(InClientArea(window, labels[1]), scale->TodayLine, "Label2");
    ExpectRect(InClientArea(window, labels[2]), scale->Schedule, "Label1(1)");
    ExpectRect(InClientArea(window, FindWindowExW(window, nullptr, L"ListBox", nullptr)), scale->List, "List1");

    // Each line one pixel wide, from its first pixel to its last.
    {
        const win32ui::WindowDc screen(window);
        const win32ui::BackBuffer buffer(screen.Get(), client.right, client.bottom);
        const HDC capture = buffer.Dc();
        ASSERT_TRUE(PrintWindow(window, capture, PW_CLIENTONLY));
        const COLORREF ink = GetSysColor(COLOR_WINDOWTEXT);
        for (const LineEnds& line : Lines) {
            const int fromX = LinePixel(*scale, line.FromX), toX = LinePixel(*scale, line.ToX);
            const int fromY = LinePixel(*scale, line.FromY), toY = LinePixel(*scale, line.ToY);
            const bool across = fromY == toY;
            for (int x = std::min(fromX, toX); x <= std::max(fromX, toX); ++x)
                for (int y = std::min(fromY, toY); y <= std::max(fromY, toY); ++y)
                    ASSERT_EQ(GetPixel(capture, x, y), ink) << line.Name << " at " << x << ", " << y;
            const int middleX = (fromX + toX) / 2, middleY = (fromY + toY) / 2;
            EXPECT_NE(GetPixel(capture, middleX - (across ? 0 : 1), middleY - (across ? 1 : 0)), ink) << line.Name;
            EXPECT_NE(GetPixel(capture, middleX + (across ? 0 : 1), middleY + (across ? 1 : 0)), ink) << line.Name;
        }
    }

    SendMessageW(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(Directory().Read("ichi.txt"), DefaultPosition) << "expected the place as it was read";
}

// A window that the user left on a pixel reopens on that pixel, whatever the twips of a pixel.
TEST_F(WindowRectanglesTest, AMovedWindowReopensOnItsPixel)
{
    SetWindowPos(Window(), nullptr, 101, 77, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    HandleMessages();
    SendMessageW(Window(), WM_CLOSE, 0, 0);
    for (int start = 0; start < 3; ++start) {
        SCOPED_TRACE("start " + std::to_string(start + 1) + " after the move, from " +
                     Directory().Read("ichi.txt").value_or("(missing)"));
        Restart();
        ASSERT_TRUE(Form().Load());
        RECT outer;
        GetWindowRect(Window(), &outer);
        EXPECT_EQ(outer.left, 101);
        EXPECT_EQ(outer.top, 77);
        SendMessageW(Window(), WM_CLOSE, 0, 0);
    }
}

}  // namespace
}  // namespace winetests
