#pragma once

#include <optional>
#include <windows.h>

#include "frontend/win32/GdiObjects.h"

namespace win32ui {

// A picture of `width` x `height` pixels off the screen, to paint into and then put on the screen
// in one operation. Where the system has no memory left for it, the paint goes straight onto the
// screen instead: a window that shows its parts one after another beats one that stays blank.
class BackBuffer {
public:
    BackBuffer(HDC screen, int width, int height);
    // Over a picture and a device context made already, either of which may be missing: the
    // picture is painted into only where both are there.
    BackBuffer(HDC screen, int width, int height, BitmapHandle bitmap, MemoryDc memory);
    BackBuffer(const BackBuffer&) = delete;
    BackBuffer& operator=(const BackBuffer&) = delete;

    // Where to paint: the picture, or the screen itself.
    HDC Dc() const { return selected_ ? memory_.get() : screen_; }
    // Puts the picture on the screen; nothing to do where the paint went there already.
    void CopyToScreen() const;

private:
    HDC screen_;
    int width_, height_;
    // In this order, so that the bitmap leaves the device context before either goes.
    BitmapHandle bitmap_;
    MemoryDc memory_;
    std::optional<Selection> selected_;
};

}  // namespace win32ui
