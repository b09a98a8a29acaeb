// The picture that the Windows build paints its window into before it goes on the screen, and the
// paint straight onto the screen where the system cannot make the picture.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <windows.h>

#include "OwnWindow.h"
#include "frontend/win32/BackBuffer.h"
#include "frontend/win32/GdiObjects.h"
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
    const win32ui::WindowDc screen(Window());
    {
        const win32ui::BackBuffer buffer(screen.Get(), size.Width, size.Height);
        EXPECT_EQ(buffer.Dc() != screen.Get(), size.OffScreen);
        const win32ui::BrushHandle red(CreateSolidBrush(Red));
        FillRect(buffer.Dc(), &spot, red.get());
        EXPECT_EQ(Pixels(Window(), spot).front() == Red, !size.OffScreen) << "before the copy";
        buffer.CopyToScreen();
        if (size.Width > 0) {
            EXPECT_EQ(Pixels(Window(), spot).front(), Red) << "after the copy";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, BackBufferTest, testing::ValuesIn(BufferSizes), tests::CaseName());

// The pieces of the picture that the system made, where it could not make all of them.
struct MadePieces {
    const char* Name;
    bool Bitmap, Dc;
};

const MadePieces PiecesOfAFailure[] = {
    {"NoBitmap", false, true},
    {"NoDeviceContext", true, false},
    {"Neither", false, false},
};

class BackBufferFailureTest : public ShownWindowTest<::testing::TestWithParam<MadePieces>> {};

// Windows sets the thread's last error at a call on a null device context: a buffer that calls
// nothing on the one it lacks leaves the last error as it was. What goes onto the screen at once
// stays there at the copy.
TEST_P(BackBufferFailureTest, PaintsOnTheScreenAndCallsNothingOnADeviceContextItLacks)
{
    const MadePieces& pieces = GetParam();
    const RECT spot = {0, 0, 10, 10};
    constexpr COLORREF Red = RGB(255, 0, 0);
    const win32ui::WindowDc screen(Window());
    win32ui::BitmapHandle bitmap(pieces.Bitmap ? CreateCompatibleBitmap(screen.Get(), 10, 10) : nullptr);
    win32ui::MemoryDc memory(pieces.Dc ? CreateCompatibleDC(screen.Get()) : nullptr);
    ASSERT_EQ(bitmap != nullptr, pieces.Bitmap);
    ASSERT_EQ(memory != nullptr, pieces.Dc);
    const win32ui::BrushHandle red(CreateSolidBrush(Red));
    SetLastError(ERROR_SUCCESS);
    {
        const win32ui::BackBuffer buffer(screen.Get(), 10, 10, std::move(bitmap), std::move(memory));
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS)) << "at the buffer's creation";
        EXPECT_EQ(buffer.Dc(), screen.Get());
        FillRect(buffer.Dc(), &spot, red.get());
        SetLastError(ERROR_SUCCESS);
        buffer.CopyToScreen();
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS)) << "at the copy";
        EXPECT_EQ(Pixels(Window(), spot).front(), Red) << "after the copy";
        SetLastError(ERROR_SUCCESS);
    }
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS)) << "at the buffer's end";
}

INSTANTIATE_TEST_SUITE_P(Pieces, BackBufferFailureTest, testing::ValuesIn(PiecesOfAFailure), tests::CaseName());

}  // namespace
}  // namespace winetests
