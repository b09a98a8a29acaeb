#include "frontend/win32/WorkspacePlace.h"

namespace win32ui {

RECT ScreenFromWorkspace(RECT normal, const RECT& work, const RECT& monitor)
{
    OffsetRect(&normal, work.left - monitor.left, work.top - monitor.top);
    return normal;
}

}  // namespace win32ui
