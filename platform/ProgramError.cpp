#include "platform/ProgramError.h"

#include "platform/PathText.h"

namespace platform {

namespace {

std::string Describe(ErrorKind kind, const std::filesystem::path& file, const std::string& detail)
{
    std::string text = ErrorName(kind);
    for (const std::string& line : {file.empty() ? std::string() : PathText(file), detail}) {
        if (!line.empty()) {
            text += '\n';
            text += line;
        }
    }
    return text;
}

}  // namespace

ProgramError::ProgramError(ErrorKind kind, const std::filesystem::path& file, const std::string& detail)
    : std::runtime_error(Describe(kind, file, detail)), kind_(kind), file_(file)
{
}

const char* ErrorName(ErrorKind kind)
{
    switch (kind) {
    case ErrorKind::FileNotFound: return "File not found";
    case ErrorKind::AccessDenied: return "Permission denied";
    case ErrorKind::NotAFile: return "Not a regular file";
    case ErrorKind::ReadFailed: return "Read error";
    case ErrorKind::WriteFailed: return "Write error";
    case ErrorKind::DiskFull: return "Disk full";
    case ErrorKind::InputPastEnd: return "Input past end of file";
    case ErrorKind::TooManyEntries: return "Too many entries: a schedule holds at most 366";
    case ErrorKind::IndexOutOfRange: return "Subscript out of range";
    case ErrorKind::PositionRefused: return "The window system refuses this position";
    }
    return "Error";
}

ProgramError FileError(std::error_code error, const std::filesystem::path& file,
                       ErrorKind otherwise, const std::string& detail)
{
    ErrorKind kind = otherwise;
    if (error == std::errc::no_such_file_or_directory)
        kind = ErrorKind::FileNotFound;
    else if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted ||
             error == std::errc::read_only_file_system)
        kind = ErrorKind::AccessDenied;
    else if (error == std::errc::is_a_directory)
        kind = ErrorKind::NotAFile;
    else if (error == std::errc::no_space_on_device || error == std::errc::file_too_large)
        kind = ErrorKind::DiskFull;
    std::string text = detail;
    if (kind == otherwise && error) {
        if (!text.empty())
            text += ": ";
        text += error.message();
    }
    return ProgramError(kind, file, text);
}

ProgramError FileErrorFromErrno(int errnoValue, const std::filesystem::path& file,
                                ErrorKind otherwise, const std::string& detail)
{
    return FileError(std::error_code(errnoValue, std::generic_category()), file, otherwise, detail);
}

}  // namespace platform
