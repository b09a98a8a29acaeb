#include "platform/ProgramError.h"

namespace platform {

namespace {

std::string Describe(ErrorKind kind, const FilePath& file, const std::string& detail)
{
    std::string text = ErrorName(kind);
    for (const std::string& line : {file.Text(), detail}) {
        if (!line.empty()) {
            text += '\n';
            text += line;
        }
    }
    return text;
}

}  // namespace

ProgramError::ProgramError(ErrorKind kind, const FilePath& file, const std::string& detail)
    : std::runtime_error(Describe(kind, file, detail)), kind_(kind), file_(file), detail_(detail)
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
    case ErrorKind::InUse: return "The file is in use by another program";
    case ErrorKind::OutOfMemory: return "Out of memory";
    }
    return "Error";
}

}  // namespace platform
