#include "platform/ByteFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/ProgramError.h"

namespace platform {

namespace {

[[noreturn]] void ThrowFromErrno(int error, const FilePath& file, ErrorKind otherwise)
{
    ErrorKind kind = otherwise;
    switch (error) {
    case ENOENT:
        kind = ErrorKind::FileNotFound;
        break;
    case EACCES:
    case EPERM:
    case EROFS:
        kind = ErrorKind::AccessDenied;
        break;
    case EISDIR:
        kind = ErrorKind::NotAFile;
        break;
    case ENOSPC:
    case EFBIG:
    case EDQUOT:
        kind = ErrorKind::DiskFull;
        break;
    default:
        break;
    }
    // Where no kind says more, the system's words do.
    throw ProgramError(kind, file, kind == otherwise ? SystemText(std::strerror(error)) : BilingualText());
}

int OpenFlags(ByteFile::Mode mode)
{
    switch (mode) {
    case ByteFile::Mode::Read: return O_RDONLY;
    case ByteFile::Mode::Update: return O_WRONLY;
    case ByteFile::Mode::Replace: return O_WRONLY | O_CREAT | O_TRUNC;
    }
    return O_RDONLY;
}

ErrorKind FailureOf(ByteFile::Mode mode)
{
    return mode == ByteFile::Mode::Read ? ErrorKind::ReadFailed : ErrorKind::WriteFailed;
}

}  // namespace

FileType TypeOf(const FilePath& path)
{
    struct stat status;
    if (stat(path.Text().c_str(), &status) != 0)
        return FileType::Missing;
    if (S_ISREG(status.st_mode))
        return FileType::Regular;
    return S_ISDIR(status.st_mode) ? FileType::Directory : FileType::Other;
}

bool EntryExists(const FilePath& path)
{
    struct stat status;
    return lstat(path.Text().c_str(), &status) == 0;
}

ByteFile::ByteFile(const FilePath& path, Mode mode) : path_(path), mode_(mode)
{
    int descriptor;
    do {
        descriptor = open(path_.Text().c_str(), OpenFlags(mode) | O_CLOEXEC, 0666);
    } while (descriptor < 0 && errno == EINTR);
    if (descriptor < 0)
        ThrowFromErrno(errno, path_, FailureOf(mode));
    handle_ = descriptor;
}

ByteFile::~ByteFile()
{
    if (handle_ >= 0)
        close(static_cast<int>(handle_));
}

std::size_t ByteFile::Read(char* buffer, std::size_t size)
{
    for (;;) {
        const ssize_t count = read(static_cast<int>(handle_), buffer, size);
        if (count >= 0)
            return static_cast<std::size_t>(count);
        if (errno != EINTR)
            ThrowFromErrno(errno, path_, ErrorKind::ReadFailed);
    }
}

void ByteFile::Write(std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t count = write(static_cast<int>(handle_), bytes.data(), bytes.size());
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            ThrowFromErrno(count < 0 ? errno : EIO, path_, ErrorKind::WriteFailed);
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
}

void ByteFile::Commit()
{
    const int descriptor = static_cast<int>(handle_);
    handle_ = -1;
    // Without the flush a power cut soon after a rename over the old file could leave it empty.
    const bool flushed = mode_ == Mode::Read || fsync(descriptor) == 0;
    const int flushError = errno;
    if (close(descriptor) != 0 && errno != EINTR)
        ThrowFromErrno(errno, path_, FailureOf(mode_));
    if (!flushed)
        ThrowFromErrno(flushError, path_, FailureOf(mode_));
}

void RenameOver(const FilePath& from, const FilePath& to)
{
    if (std::rename(from.Text().c_str(), to.Text().c_str()) != 0)
        ThrowFromErrno(errno, to, ErrorKind::WriteFailed);
}

void RemoveFile(const FilePath& path) noexcept
{
    unlink(path.Text().c_str());
}

}  // namespace platform
