// The fonts of the Windows build's labels and list, as the window asks Windows for them: the face
// of the layout in its size at the monitor's DPI, at the first show and after a move to a monitor
// of another scale.
#include <gtest/gtest.h>

#include <string>
#include <windows.h>

#include "OwnWindow.h"

namespace winetests {
namespace {

struct ControlFont {
    const char* Control;
    int Height96, Height144;  // the character height asked for, in pixels: points x DPI / 72, rounded
    LONG Weight;
};

// 9 points are 12 pixels at 96 DPI and 18 at 144; 8.25 points 11 and 16.5, which rounds to 17.
const ControlFont ControlFonts[] = {
    {"Today", 11, 17, FW_NORMAL},
    {"TodayLine", 12, 18, FW_BOLD},
    {"Schedule", 11, 17, FW_NORMAL},
    {"List", 11, 17, FW_NORMAL},
};

LOGFONTW FontOf(HWND control)
{
    LOGFONTW font = {};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof font, &font);
    return font;
}

// The labels in the window's order of children, "Schedule" last (just before the list), then the list.
std::vector<HWND> Controls(HWND window)
{
    std::vector<HWND> controls = LabelWindows(window);
    controls.push_back(FindWindowExW(window, nullptr, L"ListBox", nullptr));
    return controls;
}

void ExpectFonts(HWND window, UINT dpi)
{
    const std::vector<HWND> controls = Controls(window);
    ASSERT_EQ(controls.size(), std::size(ControlFonts));
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const ControlFont& expected = ControlFonts[i];
        const LOGFONTW font = FontOf(controls[i]);
        EXPECT_EQ(font.lfHeight, -(dpi == 96 ? expected.Height96 : expected.Height144))
            << expected.Control << " at " << dpi << " DPI";
        EXPECT_EQ(font.lfWeight, expected.Weight) << expected.Control;
        EXPECT_EQ(font.lfCharSet, SHIFTJIS_CHARSET) << expected.Control;
        EXPECT_EQ(std::wstring(font.lfFaceName), L"ＭＳ ゴシック") << expected.Control;
    }
}

using WindowFontTest = ShownWindowTest<>;

TEST_F(WindowFontTest, EachControlHasItsFaceSizeAndWeightAtEachScale)
{
    const HWND window = Window();
    {
        SCOPED_TRACE("at the first show");
        ExpectFonts(window, 96);
    }
    RECT outer;
    GetWindowRect(window, &outer);
    ChangeDpi(window, 144, outer);
    SCOPED_TRACE("on a monitor of 144 DPI");
    ExpectFonts(window, 144);
}

}  // namespace
}  // namespace winetests
