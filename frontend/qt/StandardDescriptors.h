#pragma once

namespace qtui {

// Opens /dev/null at each standard descriptor (0, 1, 2) that the program was started without, as
// with `2>&-`. Called before anything else opens a file: the first file or connection opened (the
// X server's) would take the free number, and the error lines would go into it.
void OpenClosedStandardDescriptors();

}  // namespace qtui
