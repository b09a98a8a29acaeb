// The picture that the Windows build paints its window into before it goes on the screen, and the
// paint straight onto the screen where the system cannot make the picture.
#include <gtest/gtest.h>

#include <windows.h>

#include "OwnWindow.h"
#include "frontend/win32/BackBuffer.h"
#include "tests/support/CaseName.h"
#include "tests/support/CasePrinter.h"

namespace winetests {
namespace {

using tests::PrintTo;

struct BufferSize {
    const char* Name;
    int Width, Height;
    bool OffScreen;  // whether the system can make a picture of that size
};

const BufferSize BufferSizes[] = {
    {"TheClientArea", 318, 250, true},
    {"NoPixelAtAll", 0, 0, true},
    // More memory than any system has: the picture cannot be made.
    {"BeyondTheSystemsMemory", 1 << 20, 1 << 20, false},
};

class BackBufferTest : public ShownWindowTest<::testing::TestWithParam<BufferSize>> {};

TEST_P(BackBufferTest, WhatIsPaintedReachesTheScreenAtTheCopyOrAtOnceWithoutAPicture)
{
    const BufferSize& size = GetParam();
    const RECT spot = {10, 10, 20, 20};
    constexpr COLORREF Red = RGB(255, 0, 0);
    const HDC screen = GetDC(Window());
    {
        const win32ui::BackBuffer buffer(screen, size.Width, size.Height);
        EXPECT_EQ(buffer.Dc() != screen, size.OffScreen);
        const win32ui::BrushHandle red(CreateSolidBrush(Red));
        FillRect(buffer.Dc(), &spot, red.get());
        EXPECT_EQ(Pixels(Window(), spot).front() == Red, !size.OffScreen) << "before the copy";
        buffer.CopyToScreen();
        if (size.Width > 0) {
            EXPECT_EQ(Pixels(Window(), spot).front(), Red) << "after the copy";
        }
    }
    ReleaseDC(Window(), screen);
}

INSTANTIATE_TEST_SUITE_P(Sizes, BackBufferTest, testing::ValuesIn(BufferSizes), tests::CaseName());

}  // namespace
}  // namespace winetests
