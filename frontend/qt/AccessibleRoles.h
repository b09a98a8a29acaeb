#pragma once

namespace qtui {

// Tells screen readers what the main window's own widgets are: the window a window, not a pane,
// and the overlay that paints the frame lines nothing they should stop at. Installing it twice
// does no harm.
void InstallAccessibleRoles();

}  // namespace qtui
