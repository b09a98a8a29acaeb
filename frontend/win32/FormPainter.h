#pragma once

#include <span>
#include <string>
#include <windows.h>

#include "platform/ControlId.h"

namespace win32ui {

// A label as it stands at the moment: its current caption and its font at the window's DPI.
struct LabelFace {
    platform::ControlId Id;
    std::wstring Caption;
    HFONT Font;
};

// Paints what the window itself draws, from the bottom of the stacking order up: the background,
// the labels, then the lines over them. The labels' own windows paint their boxes with it too; the
// list box, a child window, paints itself above all these.
void PaintForm(HDC dc, const RECT& client, UINT dpi, std::span<const LabelFace> labels);

}  // namespace win32ui
