#include "frontend/win32/BackBuffer.h"

namespace win32ui {

BackBuffer::BackBuffer(HDC screen, int width, int height) : screen_(screen), width_(width), height_(height)
{
    bitmap_.reset(CreateCompatibleBitmap(screen, width, height));
    if (!bitmap_)
        return;
    // Without a device context, as without the bitmap, the paint goes to the screen.
    memory_ = CreateCompatibleDC(screen);
    oldBitmap_ = SelectObject(memory_, bitmap_.get());
}

BackBuffer::~BackBuffer()
{
    SelectObject(memory_, oldBitmap_);
    DeleteDC(memory_);
}

void BackBuffer::CopyToScreen() const
{
    if (memory_)
        BitBlt(screen_, 0, 0, width_, height_, memory_, 0, 0, SRCCOPY);
}

}  // namespace win32ui
