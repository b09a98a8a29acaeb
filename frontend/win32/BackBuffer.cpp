#include "frontend/win32/BackBuffer.h"

#include <utility>

namespace win32ui {

BackBuffer::BackBuffer(HDC screen, int width, int height)
    : BackBuffer(screen, width, height, BitmapHandle(CreateCompatibleBitmap(screen, width, height)),
                 MemoryDc(CreateCompatibleDC(screen)))
{
}

BackBuffer::BackBuffer(HDC screen, int width, int height, BitmapHandle bitmap, MemoryDc memory)
    : screen_(screen), width_(width), height_(height), bitmap_(std::move(bitmap)), memory_(std::move(memory))
{
    // Without the device context, as without the bitmap, the paint goes to the screen.
    if (bitmap_ && memory_)
        selected_.emplace(memory_.get(), bitmap_.get());
}

void BackBuffer::CopyToScreen() const
{
    if (selected_)
        BitBlt(screen_, 0, 0, width_, height_, memory_.get(), 0, 0, SRCCOPY);
}

}  // namespace win32ui
