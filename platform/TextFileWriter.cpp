#include "platform/TextFileWriter.h"

#include <cerrno>
#include <string>
#include <system_error>

#include "platform/NumberText.h"
#include "platform/ProgramError.h"

namespace platform {

namespace {

// Renaming replaces even a read-only file, so ask first whether the old file may be written.
void CheckWritable(const std::filesystem::path& file)
{
    std::error_code error;
    const auto status = std::filesystem::symlink_status(file, error);
    if (status.type() == std::filesystem::file_type::not_found)
        return;
    if (!std::filesystem::is_regular_file(file, error))
        throw ProgramError(ErrorKind::NotAFile, file);
    std::filebuf probe;
    errno = 0;
    if (!probe.open(file, std::ios::in | std::ios::out | std::ios::binary))
        throw FileErrorFromErrno(errno ? errno : EACCES, file, ErrorKind::WriteFailed);
}

}  // namespace

TextFileWriter::TextFileWriter(const std::filesystem::path& file)
    : file_(file), temporary_(std::filesystem::path(file) += ".tmp")
{
    CheckWritable(file_);
    errno = 0;
    if (!buffer_.open(temporary_, std::ios::out | std::ios::trunc | std::ios::binary)) {
        int openError = errno ? errno : EACCES;
        // Windows reports a directory in the way as a denied access.
        std::error_code ignored;
        if (std::filesystem::is_directory(temporary_, ignored))
            openError = EISDIR;
        throw FileErrorFromErrno(openError, file_, ErrorKind::WriteFailed,
                                 "The temporary file beside it cannot be created.");
    }
}

TextFileWriter::~TextFileWriter()
{
    if (committed_)
        return;
    buffer_.close();
    std::error_code ignored;
    std::filesystem::remove(temporary_, ignored);
}

void TextFileWriter::WriteNumberLine(float value)
{
    const std::string line = FormatNumber(value) + "\r\n";
    errno = 0;
    if (buffer_.sputn(line.data(), static_cast<std::streamsize>(line.size())) !=
        static_cast<std::streamsize>(line.size()))
        throw FileErrorFromErrno(errno ? errno : EIO, file_, ErrorKind::WriteFailed);
}

void TextFileWriter::Commit()
{
    errno = 0;
    if (buffer_.pubsync() != 0 || !buffer_.close())
        throw FileErrorFromErrno(errno ? errno : EIO, file_, ErrorKind::WriteFailed);
    std::error_code error;
    std::filesystem::rename(temporary_, file_, error);
    if (error)
        throw FileError(error, file_, ErrorKind::WriteFailed);
    committed_ = true;
}

}  // namespace platform
