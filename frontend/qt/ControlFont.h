#pragma once

#include <QFont>

#include "app/WindowDescription.h"

namespace qtui {

// The control's face where it is installed, otherwise a fixed-width Japanese Gothic face, sized
// in device pixels at `dpi`.
QFont ControlFont(const app::FontDescription& font, int dpi);

}  // namespace qtui
