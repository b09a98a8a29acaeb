#include "frontend/qt/WindowPlacer.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <vector>

#include "frontend/qt/X11FramePlace.h"
#include "placement/PlaceablePixels.h"
#include "placement/ReachablePlace.h"
#include "placement/TwipsPixels.h"

namespace qtui {

namespace {

// Wayland tells no program where its window stands: what Qt reports there is made up.
bool PlacesReported()
{
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

}  // namespace

QPoint WindowPlacer::FramePixels() const
{
    // A maximized or full-screen window is saved where it stands when the user restores it.
    if (window_.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return window_.normalGeometry().topLeft() - frameOffset_;
    return X11FramePlace(window_).value_or(window_.pos());
}

float WindowPlacer::EdgeInTwips(const app::RememberedEdge& edge, int pixels) const
{
    if (!PlacesReported()) {
        if (const std::optional<float> applied = edge.Applied())
            return *applied;
    }
    return edge.Twips(pixels, placement::PixelsToTwips(pixels, dpi_));
}

platform::WindowPlace WindowPlacer::Place() const
{
    const QPoint pixels = FramePixels();
    return {EdgeInTwips(top_, pixels.y()), EdgeInTwips(left_, pixels.x()), {pixels.y(), pixels.x()}};
}

bool WindowPlacer::SetTop(float top)
{
    const std::optional<int> pixel = placement::PlaceInPixels(top, dpi_);
    if (!pixel)
        return false;
    window_.move(window_.pos().x(), *pixel);
    top_.Set(top, *pixel);
    placed_.Top = *pixel;
    return true;
}

bool WindowPlacer::SetLeft(float left)
{
    const std::optional<int> pixel = placement::PlaceInPixels(left, dpi_);
    if (!pixel)
        return false;
    window_.move(*pixel, window_.pos().y());
    left_.Set(left, *pixel);
    placed_.Left = *pixel;
    return true;
}

void WindowPlacer::BringWithinReach()
{
    const QPoint saved = window_.pos();
    MoveWithinReach(saved);
    if (!window_.isVisible())
        unmappedReach_ = {saved, window_.pos()};
}

void WindowPlacer::Moved()
{
    if (window_.windowState() == Qt::WindowNoState)
        frameOffset_ = window_.geometry().topLeft() - window_.frameGeometry().topLeft();
    if (unmappedReach_ && window_.isVisible()) {
        const UnmappedReach reach = *unmappedReach_;
        unmappedReach_.reset();
        // Where the window stands elsewhere, someone else has placed it since.
        if (window_.pos() == reach.Placed)
            MoveWithinReach(reach.Saved);
    }
}

void WindowPlacer::MoveWithinReach(QPoint place)
{
    std::vector<placement::PixelRect> workAreas;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect area = screen->availableGeometry();
        workAreas.push_back({area.left(), area.top(), area.left() + area.width(), area.top() + area.height()});
    }
    const QSize size = window_.frameGeometry().size();
    const placement::PixelRect reachable =
        placement::ReachablePlace({place.x(), place.y(), place.x() + size.width(), place.y() + size.height()},
                                  workAreas, static_cast<unsigned>(dpi_));
    const QPoint target(static_cast<int>(reachable.Left), static_cast<int>(reachable.Top));
    placed_ = {reachable.Top, reachable.Left};
    if (target != window_.pos())
        window_.move(target);
}

}  // namespace qtui
