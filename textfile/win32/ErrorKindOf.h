#pragma once

#include <windows.h>

#include "platform/ProgramError.h"

namespace textfile {

// The kind under which the program reports the system's `error`: `otherwise` where it has none of
// its own for it.
platform::ErrorKind ErrorKindOf(DWORD error, platform::ErrorKind otherwise);

}  // namespace textfile
