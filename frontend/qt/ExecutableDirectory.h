#pragma once

#include "platform/ProgramDirectory.h"

namespace qtui {

// The directory that holds the running executable, as the system names it at the moment of the
// call: a folder renamed while the program runs is found under its new name.
class ExecutableDirectory : public platform::ProgramDirectory {
public:
    platform::FilePath Path() const override;
};

}  // namespace qtui
