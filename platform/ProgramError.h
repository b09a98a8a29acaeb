#pragma once

#include <stdexcept>
#include <string>

#include "platform/FilePath.h"

namespace platform {

enum class ErrorKind {
    FileNotFound,
    AccessDenied,
    NotAFile,
    ReadFailed,
    WriteFailed,
    DiskFull,
    InputPastEnd,
    TooManyEntries,
    IndexOutOfRange,
    PositionRefused,
    InUse,
    OutOfMemory,
};

// The one error the program raises: it stops the running handler, and its text is what the
// message box shows, the error's name first and then the file it concerns.
class ProgramError : public std::runtime_error {
public:
    ProgramError(ErrorKind kind, const FilePath& file, const std::string& detail = {});

    ErrorKind Kind() const { return kind_; }
    const FilePath& File() const { return file_; }
    const std::string& Detail() const { return detail_; }

private:
    ErrorKind kind_;
    FilePath file_;
    std::string detail_;
};

const char* ErrorName(ErrorKind kind);

}  // namespace platform
