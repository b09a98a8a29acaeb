#include "frontend/win32/FormPainter.h"

#include "app/WindowDescription.h"
#include "frontend/win32/GdiObjects.h"
#include "frontend/win32/Twips.h"

namespace win32ui {

namespace {

void Fill(HDC dc, const RECT& box, app::Rgb rgb)
{
    const BrushHandle brush(CreateSolidBrush(ToColor(rgb)));
    FillRect(dc, &box, brush.get());
}

void PaintLabel(HDC dc, const app::ControlDescription& control, const LabelFace& face, UINT dpi)
{
    RECT box = TwipsToPixels(control.Box, dpi);
    Fill(dc, box, control.Background);
    const Selection font(dc, face.Font.get());
    SetTextColor(dc, ToColor(control.Foreground));
    SetBkMode(dc, TRANSPARENT);
    DrawTextW(dc, face.Caption.c_str(), static_cast<int>(face.Caption.size()), &box,
              DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
}

void PaintLine(HDC dc, const app::ControlDescription& control, UINT dpi)
{
    const POINT from = TwipsToPixels(control.From, dpi);
    const POINT to = TwipsToPixels(control.To, dpi);
    const COLORREF colour = GetSysColor(COLOR_WINDOWTEXT);
    const PenHandle pen(CreatePen(PS_SOLID, 1, colour));
    const Selection selected(dc, pen.get());
    MoveToEx(dc, from.x, from.y, nullptr);
    LineTo(dc, to.x, to.y);
    // LineTo stops short of its end point; a line runs up to it.
    SetPixelV(dc, to.x, to.y, colour);
}

}  // namespace

void PaintForm(HDC dc, const RECT& client, UINT dpi, const LabelFaces& labels)
{
    Fill(dc, client, app::WindowDescription.Form.Background);
    const auto& controls = app::WindowDescription.Controls;
    for (auto control = controls.rbegin(); control != controls.rend(); ++control) {
        switch (control->Kind) {
        case app::ControlKind::Label: PaintLabel(dc, *control, labels[app::LabelIndex(control->Id)], dpi); break;
        case app::ControlKind::Line: PaintLine(dc, *control, dpi); break;
        case app::ControlKind::ListBox: break;
        }
    }
}

void PrintListRows(HDC dc, HWND list, const RECT& listArea, HBRUSH background)
{
    // A list box may leave the area below its last row to WM_ERASEBKGND, which the picture never
    // gets: the area is the list's colour before the list prints into it.
    FillRect(dc, &listArea, background);
    POINT origin;
    SetViewportOrgEx(dc, listArea.left, listArea.top, &origin);
    // The list paints its last row whole, beyond its client area, where its window would clip it.
    IntersectClipRect(dc, 0, 0, listArea.right - listArea.left, listArea.bottom - listArea.top);
    SendMessageW(list, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT | PRF_ERASEBKGND);
    SelectClipRgn(dc, nullptr);
    SetViewportOrgEx(dc, origin.x, origin.y, nullptr);
}

}  // namespace win32ui
