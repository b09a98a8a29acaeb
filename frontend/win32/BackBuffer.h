#pragma once

#include <windows.h>

#include "frontend/win32/GdiObjects.h"

namespace win32ui {

// A picture of `width` x `height` pixels off the screen, to paint into and then put on the screen
// in one operation. Where the system has no memory left for it, the paint goes straight onto the
// screen instead: a window that shows its parts one after another beats one that stays blank.
class BackBuffer {
public:
    BackBuffer(HDC screen, int width, int height);
    ~BackBuffer();
    BackBuffer(const BackBuffer&) = delete;
    BackBuffer& operator=(const BackBuffer&) = delete;

    // Where to paint: the picture, or the screen itself.
    HDC Dc() const { return memory_ ? memory_ : screen_; }
    // Puts the picture on the screen; nothing to do where the paint went there already.
    void CopyToScreen() const;

private:
    HDC screen_;
    int width_, height_;
    HDC memory_ = nullptr;
    BitmapHandle bitmap_;
    HGDIOBJ oldBitmap_ = nullptr;
};

}  // namespace win32ui
