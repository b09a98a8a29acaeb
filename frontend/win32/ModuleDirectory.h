#pragma once

#include "platform/ProgramDirectory.h"

namespace win32ui {

// The directory of the running executable, as Windows names it in UTF-16, so that any directory
// name works whatever the system's code page.
class ModuleDirectory : public platform::ProgramDirectory {
public:
    platform::FilePath Path() const override;
};

}  // namespace win32ui
