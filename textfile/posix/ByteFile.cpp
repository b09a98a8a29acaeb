#include "textfile/ByteFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/ProgramError.h"

namespace textfile {

namespace {

[[noreturn]] void ThrowFromErrno(int error, const platform::FilePath& file, platform::ErrorKind otherwise)
{
    platform::ErrorKind kind = otherwise;
    switch (error) {
    case ENOENT: kind = platform::ErrorKind::FileNotFound; break;
    case EACCES:
    case EPERM: kind = platform::ErrorKind::AccessDenied; break;
    case EROFS: kind = platform::ErrorKind::ReadOnlyFileSystem; break;
    case EISDIR: kind = platform::ErrorKind::NotAFile; break;
    case ENOSPC:
    case EFBIG:
    case EDQUOT: kind = platform::ErrorKind::DiskFull; break;
    default: break;
    }
    // Where no kind says more, the system's words do.
    throw platform::ProgramError(
        kind, file, kind == otherwise ? platform::SystemText(std::strerror(error)) : platform::BilingualText());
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

int OpenRetrying(const platform::FilePath& path, int flags)
{
    int descriptor;
    do {
        descriptor = open(path.Text().c_str(), flags | O_CLOEXEC, 0666);
    } while (descriptor < 0 && errno == EINTR);
    return descriptor;
}

platform::ErrorKind FailureOf(ByteFile::Mode mode)
{
    return mode == ByteFile::Mode::Read ? platform::ErrorKind::ReadFailed : platform::ErrorKind::WriteFailed;
}

// A lock on the whole file that belongs to the open file itself, not to the process: it conflicts
// with every other open file's lock, this process's own and the record locks that Wine's server
// takes for the Windows build's LockFileEx() included, whatever the process ids.
bool LockWholeFile(int descriptor, short type)
{
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    return fcntl(descriptor, F_OFD_SETLK, &lock) == 0;
}

// Another copy that checks the new file for a leftover holds its lock for a moment only; one that
// holds it longer is not waited for, so that no save hangs.
bool LockWaiting(int descriptor)
{
    constexpr int Attempts = 400;
    const timespec pause{0, 5'000'000};
    for (int attempt = 0;; ++attempt) {
        if (LockWholeFile(descriptor, F_WRLCK))
            return true;
        if ((errno != EAGAIN && errno != EACCES && errno != EINTR) || attempt + 1 == Attempts)
            return false;
        nanosleep(&pause, nullptr);
    }
}

// Whether the open file still stands at `path`: a copy that took it for a leftover before it was
// locked has removed it.
bool StillNamed(int descriptor, const platform::FilePath& path)
{
    struct stat opened, named;
    return fstat(descriptor, &opened) == 0 && opened.st_nlink > 0 && lstat(path.Text().c_str(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

}  // namespace

FileType TypeOf(const platform::FilePath& path)
{
    struct stat status;
    if (stat(path.Text().c_str(), &status) != 0)
        return FileType::Missing;
    if (S_ISREG(status.st_mode))
        return FileType::Regular;
    return S_ISDIR(status.st_mode) ? FileType::Directory : FileType::Other;
}

bool EntryExists(const platform::FilePath& path)
{
    struct stat status;
    return lstat(path.Text().c_str(), &status) == 0;
}

platform::FilePath FinalPath(const platform::FilePath& path)
{
    char* resolved = realpath(path.Text().c_str(), nullptr);
    if (!resolved)
        ThrowFromErrno(errno, path, platform::ErrorKind::WriteFailed);
    platform::FilePath final(resolved);
    std::free(resolved);
    return final;
}

void CheckWritable(const platform::FilePath& path)
{
    const int descriptor = OpenRetrying(path, O_WRONLY | O_NONBLOCK | O_NOCTTY);
    if (descriptor < 0)
        ThrowFromErrno(errno, path, platform::ErrorKind::WriteFailed);
    close(descriptor);
}

ByteFile::ByteFile(const platform::FilePath& path, Mode mode) : path_(path), mode_(mode)
{
    const int descriptor = OpenRetrying(path_, OpenFlags(mode));
    if (descriptor < 0)
        ThrowFromErrno(errno, path_, FailureOf(mode));
    handle_ = descriptor;
    if (mode == Mode::CreateNew && !(LockWaiting(descriptor) && StillNamed(descriptor, path_))) {
        close(descriptor);
        handle_ = -1;
        throw platform::ProgramError(platform::ErrorKind::FileNotFound, path_);
    }
    struct stat status;
    if (mode == Mode::Read && (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode))) {
        close(descriptor);
        handle_ = -1;
        throw platform::ProgramError(platform::ErrorKind::NotAFile, path_);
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
            ThrowFromErrno(errno, path_, platform::ErrorKind::ReadFailed);
    }
}

void ByteFile::SeekTo(std::uint64_t offset)
{
    if (lseek(static_cast<int>(handle_), static_cast<off_t>(offset), SEEK_SET) < 0)
        ThrowFromErrno(errno, path_, platform::ErrorKind::ReadFailed);
}

void ByteFile::Write(std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t count = write(static_cast<int>(handle_), bytes.data(), bytes.size());
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            ThrowFromErrno(count < 0 ? errno : EIO, path_, platform::ErrorKind::WriteFailed);
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
}

void ByteFile::KeepAccessOf(const platform::FilePath& file)
{
    const int descriptor = static_cast<int>(handle_);
    struct stat status;
    if (stat(file.Text().c_str(), &status) != 0)
        ThrowFromErrno(errno, file, platform::ErrorKind::WriteFailed);
    // Only root may give a file away; a user may still give it a group of theirs. Where neither
    // may, the file becomes the saving user's, as any save by rename makes it.
    if (fchown(descriptor, status.st_uid, status.st_gid) != 0 && errno == EPERM)
        (void)fchown(descriptor, static_cast<uid_t>(-1), status.st_gid);
    // After the owner, which clears the set-id bits; before any byte, so that a file that only its
    // owner may read is never readable by others meanwhile.
    if (fchmod(descriptor, status.st_mode & 07777) != 0)
        ThrowFromErrno(errno, path_, platform::ErrorKind::WriteFailed);
}

void ByteFile::Commit()
{
    // Without the flush a power cut soon after a rename over the old file could leave it empty.
    if (mode_ != Mode::Read && fsync(static_cast<int>(handle_)) != 0)
        ThrowFromErrno(errno, path_, FailureOf(mode_));
}

void RenameOver(const platform::FilePath& from, const platform::FilePath& to)
{
    if (std::rename(from.Text().c_str(), to.Text().c_str()) != 0)
        ThrowFromErrno(errno, to, platform::ErrorKind::WriteFailed);
}

void RemoveFile(const platform::FilePath& path) noexcept
{
    unlink(path.Text().c_str());
}

void RemoveLeftover(const platform::FilePath& path) noexcept
{
    // Never through a link; a read lock is enough to tell, and needs no right to write the file.
    const int descriptor = OpenRetrying(path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
    if (descriptor < 0)
        return;
    struct stat status;
    if (fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && LockWholeFile(descriptor, F_RDLCK) &&
        StillNamed(descriptor, path))
        unlink(path.Text().c_str());
    close(descriptor);
}

std::vector<std::string> NamesStartingWith(const platform::FilePath& directory, std::string_view prefix)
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

}  // namespace textfile
