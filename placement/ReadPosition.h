#pragma once

#include "platform/FilePath.h"

namespace placement {

// The window's place as the position file gives it, in twips, and the file it came from.
struct SavedPosition {
    float SavedTop = 0;
    float SavedLeft = 0;
    platform::FilePath File;
};

// Reads the first two numbers of the position file of `directory`. Throws ProgramError when the
// file cannot be read or ends before its second number.
SavedPosition ReadPosition(const platform::FilePath& directory);

}  // namespace placement
