#pragma once

#include "platform/FilePath.h"

namespace platform {

// The program's two data files, which lie in its directory.
inline constexpr const char* ScheduleFileName = "nittei.txt";
inline constexpr const char* PositionFileName = "ichi.txt";

class ProgramDirectory {
public:
    virtual ~ProgramDirectory() = default;

    // The directory that holds the program's executable file, where its data files lie.
    virtual FilePath Path() const = 0;
};

}  // namespace platform
