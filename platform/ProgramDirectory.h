#pragma once

#include "platform/FilePath.h"

namespace platform {

class ProgramDirectory {
public:
    virtual ~ProgramDirectory() = default;

    // The directory that holds the program's executable file, where its data files lie.
    virtual FilePath Path() const = 0;
};

}  // namespace platform
