#pragma once

#include <filesystem>

namespace platform {

class ProgramDirectory {
public:
    virtual ~ProgramDirectory() = default;

    // The directory that holds the program's executable file, where its data files lie.
    virtual std::filesystem::path Path() const = 0;
};

}  // namespace platform
