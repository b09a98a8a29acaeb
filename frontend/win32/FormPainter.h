#pragma once

#include <array>
#include <string>
#include <windows.h>

#include "app/WindowDescription.h"
#include "frontend/win32/ControlFont.h"

namespace win32ui {

// A label as it stands at the moment: its current caption, its font at the window's DPI, and its
// window, which carries both for whatever reads the window and paints nothing.
struct LabelFace {
    std::wstring Caption;
    FontHandle Font;
    HWND Window = nullptr;
};

// The labels in the table's order, as app::LabelIndex counts them.
using LabelFaces = std::array<LabelFace, app::LabelCount>;

// Paints what the window itself draws, from the bottom of the stacking order up: the background,
// the labels, then the lines over them. The labels' own windows never paint: they carry the text
// for screen readers and hit testing. The list box, a child window, paints itself above all these.
void PaintForm(HDC dc, const RECT& client, UINT dpi, const LabelFaces& labels);

// Prints the rows of `list`, as the list would paint them, into `dc` at `listArea`, the list's
// client area in the form's coordinates, on `background`, so that the form shows its picture and
// the list's rows in one operation.
void PrintListRows(HDC dc, HWND list, const RECT& listArea, HBRUSH background);

}  // namespace win32ui
