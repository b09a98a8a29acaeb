// What the Windows build's window shows is painted by the form alone, in one pass: a label's own
// window never paints, whatever it is sent, and a capture of the window shows what the form paints.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <windows.h>

#include "OwnWindow.h"
#include "app/WindowDescription.h"
#include "frontend/win32/BackBuffer.h"
#include "frontend/win32/GdiObjects.h"
#include "frontend/win32/Twips.h"
#include "tests/support/CaseName.h"
#include "tests/support/CasePrinter.h"

namespace winetests {
namespace {

using tests::PrintTo;

constexpr COLORREF FormGreen = RGB(192, 255, 192);
constexpr COLORREF Black = RGB(0, 0, 0);

// Where the today line stands in the window's client area at the test desktop's 96 DPI.
const RECT TodayLine = win32ui::TwipsToPixels(app::Control(platform::ControlId::Label2).Box, 96);

struct LabelMessage {
    const char* Name;
    UINT Message;
    WPARAM WParam;
    LPARAM LParam;
};

// What would have STATIC paint itself at once, in its own font and colours, over the form.
const LabelMessage LabelMessages[] = {
    {"NewText", WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"新しい文字")},
    {"Disabled", WM_ENABLE, FALSE, 0},
    {"Enabled", WM_ENABLE, TRUE, 0},
    {"FontWithRedraw", WM_SETFONT, 0, TRUE},
    {"SystemColours", WM_SYSCOLORCHANGE, 0, 0},
};

class LabelPaintTest : public ShownWindowTest<::testing::TestWithParam<LabelMessage>> {};

TEST_P(LabelPaintTest, TheLabelsAreaStaysAsTheFormPaintedIt)
{
    const HWND window = Window();
    const std::vector<COLORREF> before = Pixels(window, TodayLine);
    ASSERT_NE(std::find(before.begin(), before.end(), FormGreen), before.end()) << "the form has not painted";

    const LabelMessage& message = GetParam();
    const LPARAM font = reinterpret_cast<LPARAM>(GetStockObject(SYSTEM_FONT));
    for (const HWND label : LabelWindows(window))
        SendMessageW(label, message.Message, message.Message == WM_SETFONT ? static_cast<WPARAM>(font) : message.WParam,
                     message.LParam);
    EXPECT_EQ(Pixels(window, TodayLine), before) << "a label painted itself at once";
    HandleMessages();
    EXPECT_EQ(Pixels(window, TodayLine), before) << "a label painted itself when it was next asked to paint";
}

INSTANTIATE_TEST_SUITE_P(Messages, LabelPaintTest, testing::ValuesIn(LabelMessages), tests::CaseName());

using WindowPaintTest = ShownWindowTest<>;

TEST_F(WindowPaintTest, ANewCaptionShowsOnlyWithTheUpdateThatEndsTheLoad)
{
    const HWND window = Window();
    const std::vector<COLORREF> before = Pixels(window, TodayLine);

    Form().SetCaption(platform::ControlId::Label2, "ＡＡＡ");
    EXPECT_EQ(Pixels(window, TodayLine), before) << "the caption painted before the update";
    wchar_t text[16] = {};
    GetWindowTextW(LabelWindows(window).at(1), text, 16);
    EXPECT_EQ(std::wstring(text), L"ＡＡＡ") << "expected the label's window to carry the new text";
}

TEST_F(WindowPaintTest, ACaptureShowsTheFormsLabelsAndLines)
{
    const HWND window = Window();
    RECT client;
    GetClientRect(window, &client);
    {
        const win32ui::WindowDc screen(window);
        const win32ui::BackBuffer buffer(screen.Get(), client.right, client.bottom);
        const HDC capture = buffer.Dc();
        ASSERT_NE(capture, screen.Get());
        ASSERT_TRUE(PrintWindow(window, capture, PW_CLIENTONLY));

        // The blank right end of the today line, where a label that painted itself would be grey.
        EXPECT_EQ(GetPixel(capture, TodayLine.right - 20, TodayLine.top + 4), FormGreen);
        // The today frame's bottom edge (Line4, y 600 twips) runs across the today line's box.
        EXPECT_EQ(GetPixel(capture, 100, 40), Black) << "expected Line4 over the today line";
        EXPECT_EQ(GetPixel(capture, 208, 30), Black) << "expected Line5 over the today line";
    }
}

WNDPROC ListProcedure = nullptr;

// A list box that leaves all of its area to WM_ERASEBKGND when it prints: its rows too, so that
// any pixel of the list that is not the list's colour shows.
LRESULT CALLBACK ListThatPrintsNothing(HWND list, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PRINTCLIENT)
        return 0;
    return CallWindowProcW(ListProcedure, list, message, wParam, lParam);
}

TEST_F(WindowPaintTest, TheListsAreaIsTheListsColourWhereTheListPrintsNothing)
{
    const HWND window = Window();
    const HWND list = FindWindowExW(window, nullptr, L"ListBox", nullptr);
    ASSERT_NE(list, nullptr);
    ListProcedure = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(list, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ListThatPrintsNothing)));
    // The paint after a load, which covers the whole list.
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);

    RECT area;
    GetClientRect(list, &area);
    MapWindowPoints(list, window, reinterpret_cast<POINT*>(&area), 2);
    const COLORREF colour = win32ui::ToColor(app::Control(platform::ControlId::List1).Background);
    const std::vector<COLORREF> pixels = Pixels(window, area);
    SetWindowLongPtrW(list, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ListProcedure));
    ASSERT_FALSE(pixels.empty());
    EXPECT_EQ(std::count(pixels.begin(), pixels.end(), colour), static_cast<std::ptrdiff_t>(pixels.size()))
        << "expected the list's colour all over its client area";
}

}  // namespace
}  // namespace winetests
