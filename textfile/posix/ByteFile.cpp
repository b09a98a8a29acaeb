#include "textfile/ByteFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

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

// A new file is its owner's alone until it has the access of the file it replaces: a file that
// another user opened in between would stay open to them whatever its mode became.
int OpenRetrying(const platform::FilePath& path, int flags)
{
    int descriptor;
    do {
        descriptor = open(path.Text().c_str(), flags | O_CLOEXEC, 0600);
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

std::uint64_t SteadyMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::uint64_t>(now.tv_sec) * 1000 + static_cast<std::uint64_t>(now.tv_nsec) / 1'000'000;
}

// Another copy that checks the new file for a leftover holds its lock for a moment only; one that
// holds it past the save's deadline is not waited for, so that no save hangs.
bool LockWaiting(int descriptor, SaveDeadline deadline)
{
    const timespec pause{0, 5'000'000};
    for (;;) {
        if (LockWholeFile(descriptor, F_WRLCK))
            return true;
        if ((errno != EAGAIN && errno != EACCES && errno != EINTR) || SteadyMilliseconds() >= deadline.Milliseconds)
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

// The access ACL is kept as the attribute that it is on the file.
constexpr const char* AccessAcl = "system.posix_acl_access";

// What `read` gives into a buffer, first one that most attributes fit, then one of the size that it
// asks for, which may have grown in between; nothing where it fails.
template <typename Read>
std::optional<std::string> AttributeBytes(Read read)
{
    std::string bytes(256, '\0');
    for (;;) {
        const ssize_t got = read(bytes.data(), bytes.size());
        if (got >= 0) {
            bytes.resize(static_cast<std::size_t>(got));
            return bytes;
        }
        const ssize_t size = errno == ERANGE ? read(nullptr, 0) : -1;
        if (size < 0)
            return std::nullopt;
        bytes.assign(static_cast<std::size_t>(size), '\0');
    }
}

// Gives the new file the extended attributes of `file` that the user may set, as `cp -a` does:
// one that only root or a security module may set is left out. The access ACL must go with them,
// or the mode's group bits, which are its mask, would become the group's own rights; and one that
// the folder's default ACL gave the new file goes where `file` has none.
void KeepAttributes(int descriptor, const platform::FilePath& file, const platform::FilePath& path)
{
    const char* const source = file.Text().c_str();
    const std::string names =
        AttributeBytes([&](char* buffer, std::size_t size) { return listxattr(source, buffer, size); }).value_or("");
    bool keptAcl = false;
    for (std::size_t at = 0; at < names.size(); at += std::strlen(names.c_str() + at) + 1) {
        const char* const name = names.c_str() + at;
        const bool acl = std::strcmp(name, AccessAcl) == 0;
        const std::optional<std::string> value =
            AttributeBytes([&](char* buffer, std::size_t size) { return getxattr(source, name, buffer, size); });
        const bool kept = value && fsetxattr(descriptor, name, value->data(), value->size(), 0) == 0;
        if (acl && !kept)
            ThrowFromErrno(errno, path, platform::ErrorKind::WriteFailed);
        keptAcl = keptAcl || acl;
    }
    if (!keptAcl && fremovexattr(descriptor, AccessAcl) != 0 && errno != ENODATA && errno != ENOTSUP)
        ThrowFromErrno(errno, path, platform::ErrorKind::WriteFailed);
}

// Whether `file` is another user's in a folder with the sticky bit, where only the file's owner,
// the folder's owner or root may remove or replace it.
bool OthersInStickyFolder(const platform::FilePath& file)
{
    struct stat folder, status;
    return stat(file.Directory().Text().c_str(), &folder) == 0 && (folder.st_mode & S_ISVTX) != 0 &&
           stat(file.Text().c_str(), &status) == 0 && status.st_uid != geteuid() && folder.st_uid != geteuid();
}

// A file that is a mount point of its own is written over in place, as a direct write: the bytes
// of `from` in one write from its start, put on the disk, then cut to their length. A failure
// before the cut leaves the old file's bytes after the new ones.
void WriteOver(const platform::FilePath& from, const platform::FilePath& to)
{
    std::string bytes;
    {
        ByteFile written(from, ByteFile::Mode::Read);
        char buffer[4096];
        for (std::size_t count; (count = written.Read(buffer, sizeof buffer)) > 0;)
            bytes.append(buffer, count);
    }
    const int descriptor = OpenRetrying(to, O_WRONLY | O_NOFOLLOW | O_NOCTTY);
    if (descriptor < 0)
        ThrowFromErrno(errno, to, platform::ErrorKind::WriteFailed);
    std::string_view rest = bytes;
    while (!rest.empty()) {
        const ssize_t count = write(descriptor, rest.data(), rest.size());
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0) {
            const int error = count < 0 ? errno : EIO;
            close(descriptor);
            ThrowFromErrno(error, to, platform::ErrorKind::WriteFailed);
        }
        rest.remove_prefix(static_cast<std::size_t>(count));
    }
    if (fsync(descriptor) != 0 || ftruncate(descriptor, static_cast<off_t>(bytes.size())) != 0 ||
        fsync(descriptor) != 0) {
        const int error = errno;
        close(descriptor);
        ThrowFromErrno(error, to, platform::ErrorKind::WriteFailed);
    }
    close(descriptor);
}

}  // namespace

SaveDeadline StartSave()
{
    return {SteadyMilliseconds() + SaveWaitMilliseconds};
}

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

void CheckWritable(const platform::FilePath& path, SaveDeadline)
{
    const int descriptor = OpenRetrying(path, O_WRONLY | O_NONBLOCK | O_NOCTTY);
    // The file stands, so its folders may be searched: what denies the access is the file's own
    // permissions.
    if (descriptor < 0 && errno == EACCES)
        throw platform::ProgramError(platform::ErrorKind::ReadOnlyFile, path);
    if (descriptor < 0)
        ThrowFromErrno(errno, path, platform::ErrorKind::WriteFailed);
    close(descriptor);
}

ByteFile::ByteFile(const platform::FilePath& path, Mode mode, SaveDeadline deadline) : path_(path), mode_(mode)
{
    const int descriptor = OpenRetrying(path_, OpenFlags(mode));
    if (descriptor < 0)
        ThrowFromErrno(errno, path_, FailureOf(mode));
    handle_ = descriptor;
    if (mode == Mode::CreateNew && !(LockWaiting(descriptor, deadline) && StillNamed(descriptor, path_))) {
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
    KeepAttributes(descriptor, file, path_);
    // After the owner, which clears the set-id bits, and after the ACL, whose mask the group bits
    // are; before any byte, so that a file that only its owner may read is never readable by
    // others meanwhile.
    keptMode_ = status.st_mode & 07777;
    if (fchmod(descriptor, keptMode_) != 0)
        ThrowFromErrno(errno, path_, platform::ErrorKind::WriteFailed);
}

void ByteFile::Commit()
{
    const int descriptor = static_cast<int>(handle_);
    // A write by anyone but root clears the set-id bits that KeepAccessOf() gave.
    if ((keptMode_ & (S_ISUID | S_ISGID)) != 0 && fchmod(descriptor, keptMode_) != 0)
        ThrowFromErrno(errno, path_, platform::ErrorKind::WriteFailed);
    // Without the flush a power cut soon after a rename over the old file could leave it empty.
    if (mode_ != Mode::Read && fsync(descriptor) != 0)
        ThrowFromErrno(errno, path_, FailureOf(mode_));
}

void RenameOver(const platform::FilePath& from, const platform::FilePath& to, SaveDeadline)
{
    if (std::rename(from.Text().c_str(), to.Text().c_str()) == 0)
        return;
    const int error = errno;
    if (error == EBUSY) {
        WriteOver(from, to);
        unlink(from.Text().c_str());
        return;
    }
    if ((error == EPERM || error == EACCES) && OthersInStickyFolder(to))
        throw platform::ProgramError(platform::ErrorKind::StickyFolderFile, to);
    ThrowFromErrno(error, to, platform::ErrorKind::WriteFailed);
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

std::uint64_t RandomNumber()
{
    std::uint64_t number = 0;
    auto* bytes = reinterpret_cast<unsigned char*>(&number);
    for (std::size_t got = 0; got < sizeof number;) {
        const ssize_t count = getrandom(bytes + got, sizeof number - got, 0);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            throw platform::ProgramError(platform::ErrorKind::WriteFailed, {},
                                         platform::SystemText(std::strerror(errno)));
        got += static_cast<std::size_t>(count);
    }
    return number;
}

}  // namespace textfile
