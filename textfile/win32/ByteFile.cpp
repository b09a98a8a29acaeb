// The file operations of textfile/ByteFile.h on Windows: UTF-16 names, so that any directory name
// works whatever the system's code page. Part of the core's library in the Windows build.
#include "textfile/ByteFile.h"

#include <windows.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "platform/ProgramError.h"
#include "textfile/win32/LongPath.h"
#include "textfile/win32/WideText.h"

namespace textfile {

namespace {

std::wstring NativeName(const platform::FilePath& path)
{
    return LongPath(Utf8ToWide(path.Text()));
}

// The system's own words for an error, in the user's language, as UTF-8.
std::string SystemMessage(DWORD error)
{
    wchar_t* message = nullptr;
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, error, 0, reinterpret_cast<wchar_t*>(&message), 0, nullptr);
    std::string text = length > 0 ? WideToUtf8(std::wstring_view(message, length)) : std::string();
    LocalFree(message);
    text.erase(text.find_last_not_of(" \r\n") + 1);
    return text.empty() ? "Windows error " + std::to_string(error) : text;
}

[[noreturn]] void ThrowFromError(DWORD error, const platform::FilePath& file, platform::ErrorKind otherwise)
{
    platform::ErrorKind kind = otherwise;
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND: kind = platform::ErrorKind::FileNotFound; break;
    case ERROR_ACCESS_DENIED: kind = platform::ErrorKind::AccessDenied; break;
    case ERROR_WRITE_PROTECT: kind = platform::ErrorKind::ReadOnlyFileSystem; break;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION: kind = platform::ErrorKind::InUse; break;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: kind = platform::ErrorKind::DiskFull; break;
    default: break;
    }
    throw platform::ProgramError(
        kind, file, kind == otherwise ? platform::SystemText(SystemMessage(error)) : platform::BilingualText());
}

platform::ErrorKind FailureOf(ByteFile::Mode mode)
{
    return mode == ByteFile::Mode::Read ? platform::ErrorKind::ReadFailed : platform::ErrorKind::WriteFailed;
}

HANDLE Handle(std::intptr_t handle)
{
    return reinterpret_cast<HANDLE>(handle);
}

bool HeldByAnother(DWORD error)
{
    return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION;
}

// Scanners, indexers, backup and sync tools hold a file open for moments at a time, often for
// seconds: an operation that meets one is tried again for this long before the file is reported as
// in use. The window answers no message meanwhile; Windows calls it "Not responding" only after 5 s.
constexpr ULONGLONG InUseWaitMilliseconds = 2000;
constexpr DWORD InUseRetryMilliseconds = 20;

// Runs `attempt` until it succeeds, or until it fails with an error for which `retry` does not
// hold, or until the wait for another program is over; returns the last error, or 0.
template <typename Attempt, typename Retry>
DWORD RetryWhileHeld(Attempt attempt, Retry retry)
{
    const ULONGLONG deadline = GetTickCount64() + InUseWaitMilliseconds;
    for (;;) {
        if (attempt())
            return 0;
        const DWORD error = GetLastError();
        if (!retry(error) || GetTickCount64() >= deadline)
            return error;
        Sleep(InUseRetryMilliseconds);
    }
}

// A lock on every byte the file may ever hold. Wine's server also takes it as a record lock on the
// Linux file, which the Linux build's own locks on its temporary files meet.
bool LockWholeFile(HANDLE handle, DWORD flags)
{
    OVERLAPPED start{};
    return LockFileEx(handle, flags | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD, MAXDWORD, &start);
}

// Another copy that checks the new file for a leftover holds its lock for a moment only; one that
// holds it longer is not waited for, so that no save hangs.
bool LockWaiting(HANDLE handle)
{
    constexpr int Attempts = 400;
    for (int attempt = 0;; ++attempt) {
        if (LockWholeFile(handle, LOCKFILE_EXCLUSIVE_LOCK))
            return true;
        if (GetLastError() != ERROR_LOCK_VIOLATION || attempt + 1 == Attempts)
            return false;
        Sleep(5);
    }
}

// Whether the open file still has its name: the Linux build, under Wine, may have taken it for a
// leftover and removed it before it was locked.
bool StillNamed(HANDLE handle)
{
    FILE_STANDARD_INFO standard;
    return GetFileInformationByHandleEx(handle, FileStandardInfo, &standard, sizeof standard) &&
           standard.NumberOfLinks > 0 && !standard.DeletePending;
}

// The name that the system resolves an open file's every link to, as long as it is; empty where it
// cannot tell, as on volumes that the mount manager does not know (RAM disks, user-mode file
// systems, some network drives), where the call fails with ERROR_INVALID_FUNCTION.
std::wstring ResolvedName(HANDLE handle)
{
    std::wstring name(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetFinalPathNameByHandleW(handle, name.data(), static_cast<DWORD>(name.size()), 0);
        if (length == 0)
            return {};
        if (length < name.size()) {
            name.resize(length);
            return name;
        }
        // Too small: the length reported is what the name needs, its terminating zero included.
        if (length == name.size())
            return {};
        name.resize(length);
    }
}

// FILE_RENAME_INFO with its flags, which mingw-w64 declares only for Windows 10 1607 on.
struct RenameInformation {
    DWORD Flags;
    HANDLE RootDirectory;
    DWORD FileNameLength;
    WCHAR FileName[1];
};
constexpr auto FileRenameInfoEx = static_cast<FILE_INFO_BY_HANDLE_CLASS>(22);
constexpr DWORD ReplaceIfExists = 0x1;
constexpr DWORD PosixSemantics = 0x2;

// Moves `source` over `target` as POSIX's rename does, which replaces a file that another program
// holds open where it shares deleting; false where it fails, or where the system (before Windows
// 10 1607, or on a file system without it) does not offer it.
bool RenamePosix(const std::wstring& source, const std::wstring& target)
{
    const HANDLE handle =
        CreateFileW(source.c_str(), DELETE | SYNCHRONIZE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    const std::size_t nameBytes = target.size() * sizeof(wchar_t);
    std::vector<unsigned char> buffer(offsetof(RenameInformation, FileName) + nameBytes + sizeof(wchar_t));
    auto* information = reinterpret_cast<RenameInformation*>(buffer.data());
    information->Flags = ReplaceIfExists | PosixSemantics;
    information->RootDirectory = nullptr;
    information->FileNameLength = static_cast<DWORD>(nameBytes);
    std::copy(target.begin(), target.end(), information->FileName);
    const bool renamed =
        SetFileInformationByHandle(handle, FileRenameInfoEx, information, static_cast<DWORD>(buffer.size()));
    const DWORD error = GetLastError();
    CloseHandle(handle);
    SetLastError(error);
    return renamed;
}

}  // namespace

FileType TypeOf(const platform::FilePath& path)
{
    const DWORD attributes = GetFileAttributesW(NativeName(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return FileType::Missing;
    if (attributes & FILE_ATTRIBUTE_DIRECTORY)
        return FileType::Directory;
    return attributes & FILE_ATTRIBUTE_DEVICE ? FileType::Other : FileType::Regular;
}

bool EntryExists(const platform::FilePath& path)
{
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW(NativeName(path).c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return GetFileAttributesW(NativeName(path).c_str()) != INVALID_FILE_ATTRIBUTES;
    FindClose(search);
    return true;
}

platform::FilePath FinalPath(const platform::FilePath& path)
{
    const std::wstring name = NativeName(path);
    const HANDLE handle =
        CreateFileW(name.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        ThrowFromError(GetLastError(), path, platform::ErrorKind::WriteFailed);
    const std::wstring resolved = ResolvedName(handle);
    CloseHandle(handle);
    const std::wstring target = TargetName(name, resolved);
    return target == name ? path : platform::FilePath(WideToUtf8(target));
}

void CheckWritable(const platform::FilePath& path)
{
    // Opened with every kind of sharing, so that the test keeps no other program from the file. The
    // save renames over the file, which takes the right to delete it (given by the file, or by
    // its folder's right to delete what it holds): a folder that lets files be written but not
    // deleted fails here, as denied, and not at the rename.
    HANDLE handle = INVALID_HANDLE_VALUE;
    const DWORD error = RetryWhileHeld(
        [&] {
            handle = CreateFileW(NativeName(path).c_str(), GENERIC_WRITE | DELETE,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                 FILE_ATTRIBUTE_NORMAL, nullptr);
            return handle != INVALID_HANDLE_VALUE;
        },
        HeldByAnother);
    if (HeldByAnother(error))
        throw platform::ProgramError(platform::ErrorKind::InUse, path);
    if (error != 0)
        ThrowFromError(error, path, platform::ErrorKind::WriteFailed);
    CloseHandle(handle);
}

ByteFile::ByteFile(const platform::FilePath& path, Mode mode) : path_(path), mode_(mode)
{
    const DWORD access = mode == Mode::Read ? GENERIC_READ : GENERIC_WRITE;
    const DWORD creation = mode == Mode::CreateNew ? CREATE_NEW : OPEN_EXISTING;
    // A reader lets an editor keep the file open, and a save replace it; a new file is this
    // save's own, which others may read but not write, and which is renamed while it is open.
    const DWORD sharing = mode == Mode::Read ? FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE
                                             : FILE_SHARE_READ | FILE_SHARE_DELETE;
    const HANDLE handle =
        CreateFileW(NativeName(path_).c_str(), access, sharing, nullptr, creation, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        ThrowFromError(GetLastError(), path_, FailureOf(mode));
    handle_ = reinterpret_cast<std::intptr_t>(handle);
    if (mode == Mode::CreateNew && !(LockWaiting(handle) && StillNamed(handle))) {
        CloseHandle(handle);
        handle_ = reinterpret_cast<std::intptr_t>(INVALID_HANDLE_VALUE);
        throw platform::ProgramError(platform::ErrorKind::FileNotFound, path_);
    }
    // Devices and pipes open as files do; only a file on a disk is read.
    if (mode == Mode::Read && GetFileType(handle) != FILE_TYPE_DISK) {
        CloseHandle(handle);
        handle_ = reinterpret_cast<std::intptr_t>(INVALID_HANDLE_VALUE);
        throw platform::ProgramError(platform::ErrorKind::NotAFile, path_);
    }
}

ByteFile::~ByteFile()
{
    if (Handle(handle_) != INVALID_HANDLE_VALUE)
        CloseHandle(Handle(handle_));
}

std::size_t ByteFile::Read(char* buffer, std::size_t size)
{
    DWORD count = 0;
    const DWORD wanted = size > 0x10000000 ? 0x10000000 : static_cast<DWORD>(size);
    if (!ReadFile(Handle(handle_), buffer, wanted, &count, nullptr))
        ThrowFromError(GetLastError(), path_, platform::ErrorKind::ReadFailed);
    return count;
}

void ByteFile::SeekTo(std::uint64_t offset)
{
    LARGE_INTEGER distance;
    distance.QuadPart = static_cast<LONGLONG>(offset);
    if (!SetFilePointerEx(Handle(handle_), distance, nullptr, FILE_BEGIN))
        ThrowFromError(GetLastError(), path_, platform::ErrorKind::ReadFailed);
}

void ByteFile::Write(std::string_view bytes)
{
    while (!bytes.empty()) {
        DWORD count = 0;
        const DWORD wanted = bytes.size() > 0x10000000 ? 0x10000000 : static_cast<DWORD>(bytes.size());
        if (!WriteFile(Handle(handle_), bytes.data(), wanted, &count, nullptr))
            ThrowFromError(GetLastError(), path_, platform::ErrorKind::WriteFailed);
        if (count == 0)
            ThrowFromError(ERROR_WRITE_FAULT, path_, platform::ErrorKind::WriteFailed);
        bytes.remove_prefix(count);
    }
}

void ByteFile::KeepAccessOf(const platform::FilePath&) {}

void ByteFile::Commit()
{
    // Without the flush a power cut soon after a rename over the old file could leave it empty.
    if (mode_ != Mode::Read && !FlushFileBuffers(Handle(handle_)))
        ThrowFromError(GetLastError(), path_, FailureOf(mode_));
}

void RenameOver(const platform::FilePath& from, const platform::FilePath& to)
{
    const std::wstring source = NativeName(from);
    const std::wstring target = NativeName(to);
    // A file that another program holds open cannot be replaced by MoveFileExW, even where it
    // shares deleting; CheckWritable() has found it writable by then, so a denied access is that
    // other program.
    const DWORD error = RetryWhileHeld(
        [&] {
            return RenamePosix(source, target) ||
                   MoveFileExW(source.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
        },
        [](DWORD error) { return HeldByAnother(error) || error == ERROR_ACCESS_DENIED; });
    if (error == 0)
        return;
    if (HeldByAnother(error) || error == ERROR_ACCESS_DENIED)
        throw platform::ProgramError(platform::ErrorKind::InUse, to);
    ThrowFromError(error, to, platform::ErrorKind::WriteFailed);
}

void RemoveFile(const platform::FilePath& path) noexcept
{
    DeleteFileW(NativeName(path).c_str());
}

void RemoveLeftover(const platform::FilePath& path) noexcept
{
    // Wine opens a Linux link as the file that it names, attributes and all, and deleting by the
    // name would remove that file: the file is removed through its handle, and only where the
    // handle names the path itself. Reading is the least access that takes a lock.
    const std::wstring name = NativeName(path);
    const HANDLE handle =
        CreateFileW(name.c_str(), GENERIC_READ | DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return;
    BY_HANDLE_FILE_INFORMATION information;
    std::wstring final(name.size() + 8, L'\0');
    const DWORD length = GetFinalPathNameByHandleW(handle, final.data(), static_cast<DWORD>(final.size()), 0);
    const bool regular = GetFileInformationByHandle(handle, &information) &&
                         !(information.dwFileAttributes &
                           (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE));
    // The lock, shared, is refused while a save holds the file; it goes with the handle.
    if (regular && length > 0 && length < final.size() && SamePath(std::wstring_view(final.data(), length), name) &&
        LockWholeFile(handle, 0)) {
        FILE_DISPOSITION_INFO disposition{TRUE};
        SetFileInformationByHandle(handle, FileDispositionInfo, &disposition, sizeof disposition);
    }
    CloseHandle(handle);
}

std::vector<std::string> NamesStartingWith(const platform::FilePath& directory, std::string_view prefix)
{
    std::vector<std::string> names;
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW(NativeName(directory / (std::string(prefix) + "*")).c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do {
        std::string name = WideToUtf8(found.cFileName);
        // The pattern also matches short 8.3 names and ignores case; the program's names are exact.
        if (std::string_view(name).substr(0, prefix.size()) == prefix)
            names.push_back(std::move(name));
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return names;
}

unsigned long ThisProcessId()
{
    return GetCurrentProcessId();
}

}  // namespace textfile
