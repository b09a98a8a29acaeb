#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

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
};

// The one error the program raises: it stops the running handler, and its text is what the
// message box shows, the error's name first and then the file it concerns.
class ProgramError : public std::runtime_error {
public:
    ProgramError(ErrorKind kind, const std::filesystem::path& file, const std::string& detail = {});

    ErrorKind Kind() const { return kind_; }
    const std::filesystem::path& File() const { return file_; }

private:
    ErrorKind kind_;
    std::filesystem::path file_;
};

const char* ErrorName(ErrorKind kind);

// Classifies the error of a failed file operation on `file`.
ProgramError FileError(std::error_code error, const std::filesystem::path& file,
                       ErrorKind otherwise, const std::string& detail = {});

// The same for a failure reported through errno.
ProgramError FileErrorFromErrno(int errnoValue, const std::filesystem::path& file,
                                ErrorKind otherwise, const std::string& detail = {});

}  // namespace platform
