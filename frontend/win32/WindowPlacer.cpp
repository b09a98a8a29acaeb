#include "frontend/win32/WindowPlacer.h"

#include <vector>

#include "frontend/win32/Twips.h"
#include "frontend/win32/WindowDpi.h"
#include "frontend/win32/WorkspacePlace.h"
#include "placement/PlaceablePixels.h"
#include "placement/ReachablePlace.h"

namespace win32ui {

namespace {

constexpr UINT Unmoved = SWP_NOZORDER | SWP_NOACTIVATE;

BOOL CALLBACK CollectWorkArea(HMONITOR monitor, HDC, LPRECT, LPARAM areas)
{
    MONITORINFO info = {};
    info.cbSize = sizeof info;
    if (GetMonitorInfoW(monitor, &info)) {
        const RECT& work = info.rcWork;
        reinterpret_cast<std::vector<placement::PixelRect>*>(areas)->push_back(
            {work.left, work.top, work.right, work.bottom});
    }
    return TRUE;
}

}  // namespace

RECT DpiChangedRect(const RECT& suggested, const std::optional<POINT>& requested)
{
    if (!requested)
        return suggested;
    return RECT{requested->x, requested->y, requested->x + (suggested.right - suggested.left),
                requested->y + (suggested.bottom - suggested.top)};
}

int FirstShowCommand(int showCommand)
{
    switch (showCommand) {
    case SW_SHOWNORMAL:
    case SW_SHOW:
    case SW_SHOWDEFAULT:
    case SW_SHOWMAXIMIZED: return SW_RESTORE;
    default: return showCommand;
    }
}

WindowPlacer::WindowPlacer() : placeDpi_(SystemDpi()) {}

WindowPlacer::Placing::Placing(WindowPlacer& placer, POINT requested) : placer_(placer), outer_(placer.requested_)
{
    placer_.requested_ = requested;
}

WindowPlacer::Placing::~Placing()
{
    placer_.requested_ = outer_;
}

RECT WindowPlacer::PlaceOnScreen() const
{
    RECT outer;
    if (!IsIconic(window_) && !IsZoomed(window_)) {
        GetWindowRect(window_, &outer);
        return outer;
    }
    // A minimized window stands far off every screen, a maximized one where the user did not put
    // it: its place is the one it is restored to, which Windows gives relative to the work area of
    // its monitor.
    WINDOWPLACEMENT placement = {};
    placement.length = sizeof placement;
    GetWindowPlacement(window_, &placement);
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof monitor;
    if (!GetMonitorInfoW(MonitorFromWindow(window_, MONITOR_DEFAULTTONEAREST), &monitor))
        return placement.rcNormalPosition;
    return ScreenFromWorkspace(placement.rcNormalPosition, monitor.rcWork, monitor.rcMonitor);
}

float WindowPlacer::EdgeInTwips(LONG pixels, const app::RememberedEdge& edge) const
{
    return edge.Twips(pixels, PixelsToTwips(static_cast<int>(pixels), placeDpi_));
}

platform::WindowPlace WindowPlacer::Place() const
{
    const RECT outer = PlaceOnScreen();
    return {EdgeInTwips(outer.top, top_), EdgeInTwips(outer.left, left_), {outer.top, outer.left}};
}

bool WindowPlacer::MoveTo(POINT topLeft)
{
    const Placing placing(*this, topLeft);
    return SetWindowPos(window_, nullptr, topLeft.x, topLeft.y, 0, 0, SWP_NOSIZE | Unmoved) != FALSE;
}

bool WindowPlacer::MoveEdge(float twips, LONG RECT::*edge, app::RememberedEdge& remembered)
{
    const std::optional<int> pixels = placement::PlaceInPixels(twips, static_cast<int>(placeDpi_));
    RECT outer;
    if (!pixels || !GetWindowRect(window_, &outer))
        return false;
    outer.*edge = *pixels;
    if (!MoveTo({outer.left, outer.top}))
        return false;
    remembered.Set(twips, *pixels);
    placed_ = {outer.top, outer.left};
    return true;
}

bool WindowPlacer::SetTop(float top)
{
    return MoveEdge(top, &RECT::top, top_);
}

bool WindowPlacer::SetLeft(float left)
{
    return MoveEdge(left, &RECT::left, left_);
}

void WindowPlacer::BringWithinReach()
{
    RECT outer;
    if (!GetWindowRect(window_, &outer))
        return;
    std::vector<placement::PixelRect> workAreas;
    EnumDisplayMonitors(nullptr, nullptr, CollectWorkArea, reinterpret_cast<LPARAM>(&workAreas));
    const placement::PixelRect place =
        placement::ReachablePlace({outer.left, outer.top, outer.right, outer.bottom}, workAreas, placeDpi_);
    placed_ = {place.Top, place.Left};
    if (place.Left != outer.left || place.Top != outer.top)
        MoveTo({static_cast<LONG>(place.Left), static_cast<LONG>(place.Top)});
}

void WindowPlacer::FitClientArea(SIZE client)
{
    // The frame's size is what the window measures, whatever its theme and DPI: a second pass
    // catches a caption bar that changed with the width.
    for (int pass = 0; pass < 2; ++pass) {
        RECT outer, inner;
        GetWindowRect(window_, &outer);
        GetClientRect(window_, &inner);
        if (inner.right == client.cx && inner.bottom == client.cy)
            return;
        const Placing placing(*this, {outer.left, outer.top});
        SetWindowPos(window_, nullptr, 0, 0, client.cx + (outer.right - outer.left) - inner.right,
                     client.cy + (outer.bottom - outer.top) - inner.bottom, SWP_NOMOVE | Unmoved);
    }
}

void WindowPlacer::RefitClientArea(SIZE client)
{
    SetWindowPos(window_, nullptr, 0, 0, 0, 0, SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | Unmoved);
    FitClientArea(client);
}

void WindowPlacer::TakeDpiChange(const RECT& suggested)
{
    const RECT place = DpiChangedRect(suggested, requested_);
    const Placing placing(*this, {place.left, place.top});
    SetWindowPos(window_, nullptr, place.left, place.top, place.right - place.left, place.bottom - place.top, Unmoved);
}

}  // namespace win32ui
