#pragma once

#include <stdexcept>
#include <string>

#include "platform/FilePath.h"
#include "platform/Language.h"

namespace platform {

// Each kind has its texts in platform/ErrorMessage.cpp, which fails to compile without them.
enum class ErrorKind {
    FileNotFound,
    AccessDenied,
    ReadOnlyFileSystem,
    ReadOnlyFile,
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
    NoWindowSystem,
    WindowSystemLost,
    WindowNotCreated,
};

// The one error the program raises: it stops the running handler, and the message box shows its
// kind, the file it concerns and what more it says (ErrorMessage), in the user's language. Its
// what() is the English message.
class ProgramError : public std::runtime_error {
public:
    ProgramError(ErrorKind kind, const FilePath& file, const BilingualText& detail = {});

    ErrorKind Kind() const { return kind_; }
    const FilePath& File() const { return file_; }
    const BilingualText& Detail() const { return detail_; }

private:
    ErrorKind kind_;
    FilePath file_;
    BilingualText detail_;
};

}  // namespace platform
