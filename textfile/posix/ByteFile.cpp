#include "textfile/ByteFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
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
        kind = ErrorKind::AccessDenied;
        break;
    case EROFS:
        kind = ErrorKind::ReadOnlyFileSystem;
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
    // A pipe would hold a blocking open up until someone writes to it; the file's type is tested
    // on the open file instead.
    case ByteFile::Mode::Read: return O_RDONLY | O_NONBLOCK | O_NOCTTY;
    // Never through a link, never a file that stands already: no one else can have a say in it.
    case ByteFile::Mode::CreateNew: return O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW;
    }
    return O_RDONLY;
}

int OpenRetrying(const FilePath& path, int flags)
{
    int descriptor;
    do {
        descriptor = open(path.Text().c_str(), flags | O_CLOEXEC, 0666);
    } while (descriptor < 0 && errno == EINTR);
    return descriptor;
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

FilePath FinalPath(const FilePath& path)
{
    char* resolved = realpath(path.Text().c_str(), nullptr);
    if (!resolved)
        ThrowFromErrno(errno, path, ErrorKind::WriteFailed);
    FilePath final(resolved);
    std::free(resolved);
    return final;
}

void CheckWritable(const FilePath& path)
{
    const int descriptor = OpenRetrying(path, O_WRONLY | O_NONBLOCK | O_NOCTTY);
    if (descriptor < 0)
        ThrowFromErrno(errno, path, ErrorKind::WriteFailed);
    close(descriptor);
}

ByteFile::ByteFile(const FilePath& path, Mode mode) : path_(path), mode_(mode)
{
    const int descriptor = OpenRetrying(path_, OpenFlags(mode));
    if (descriptor < 0)
        ThrowFromErrno(errno, path_, FailureOf(mode));
    handle_ = descriptor;
    struct stat status;
    if (mode == Mode::Read && (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode))) {
        close(descriptor);
        handle_ = -1;
        throw ProgramError(ErrorKind::NotAFile, path_);
    }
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

void RemoveRegularFile(const FilePath& path) noexcept
{
    // unlink() removes a link itself, never what it leads to; lstat() keeps links out besides.
    struct stat status;
    if (lstat(path.Text().c_str(), &status) == 0 && S_ISREG(status.st_mode))
        unlink(path.Text().c_str());
}

std::vector<std::string> NamesStartingWith(const FilePath& directory, std::string_view prefix)
{
    std::vector<std::string> names;
    DIR* listing = opendir(directory.Text().c_str());
    if (!listing)
        return names;
    while (const dirent* entry = readdir(listing)) {
        const std::string_view name = entry->d_name;
        if (name.substr(0, prefix.size()) == prefix)
            names.emplace_back(name);
    }
    closedir(listing);
    return names;
}

unsigned long ThisProcessId()
{
    return static_cast<unsigned long>(getpid());
}

bool ProcessRunning(unsigned long id)
{
    const auto process = static_cast<pid_t>(id);
    if (process <= 0 || static_cast<unsigned long>(process) != id)
        return false;
    return kill(process, 0) == 0 || errno == EPERM;
}

}  // namespace platform
