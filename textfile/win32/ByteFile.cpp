// The file operations of textfile/ByteFile.h on Windows: UTF-16 names, so that any directory name
// works whatever the system's code page. Part of the core's library in the Windows build.
#include "textfile/ByteFile.h"

#include <windows.h>
// After windows.h, which it needs.
#include <ntsecapi.h>

#include <string>
#include <vector>

#include "platform/ErrorMessage.h"
#include "platform/ProgramError.h"
#include "textfile/win32/ErrorKindOf.h"
#include "textfile/win32/LongPath.h"
#include "textfile/win32/RenameInformation.h"
#include "textfile/win32/SaveWaits.h"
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
    const platform::ErrorKind kind = ErrorKindOf(error, otherwise);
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

// Scanners, indexers, backup and sync tools hold a file open for moments at a time: an operation
// that meets one is tried again at this pause until the save's deadline, and then the file is
// reported as in use. The window answers no message meanwhile.
constexpr DWORD InUseRetryMilliseconds = 20;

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
    std::vector<unsigned char> request = PosixRenameRequest(target);
    const bool renamed =
        SetFileInformationByHandle(handle, FileRenameInfoEx, request.data(), static_cast<DWORD>(request.size()));
    const DWORD error = GetLastError();
    CloseHandle(handle);
    SetLastError(error);
    return renamed;
}

bool HasReadOnlyAttribute(const platform::FilePath& path)
{
    const DWORD attributes = GetFileAttributesW(NativeName(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY);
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

void CheckWritable(const platform::FilePath& path, SaveDeadline deadline)
{
    // Windows denies writing or replacing a file with the read-only attribute to everyone, whatever
    // the rights of the file and its folder (Wine, as root, would write it): the user clears the
    // attribute, and the folder is not to blame.
    if (HasReadOnlyAttribute(path))
        throw platform::ProgramError(platform::ErrorKind::ReadOnlyFile, path);
    // Opened with every kind of sharing, so that the test keeps no other program from the file. The
    // save renames over the file, which takes the right to delete it (given by the file, or by
    // its folder's right to delete what it holds): a folder that lets files be written but not
    // deleted fails here, as denied, and not at the rename.
    HANDLE handle = INVALID_HANDLE_VALUE;
    const DWORD error = RetryUntil(
        deadline, InUseRetryMilliseconds,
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

ByteFile::ByteFile(const platform::FilePath& path, Mode mode, SaveDeadline deadline) : path_(path), mode_(mode)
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
    if (mode == Mode::CreateNew && !(LockWaiting(handle, deadline) && StillNamed(handle))) {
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

void RenameOver(const platform::FilePath& from, const platform::FilePath& to, SaveDeadline deadline)
{
    const std::wstring source = NativeName(from);
    const std::wstring target = NativeName(to);
    // A file that another program holds open cannot be replaced by MoveFileExW, even where it
    // shares deleting; CheckWritable() has found it writable by then, so a denied access is that
    // other program.
    const DWORD error = RetryUntil(
        deadline, InUseRetryMilliseconds,
        [&] {
            return RenamePosix(source, target) ||
                   (FallBackFromPosixRename(GetLastError()) &&
                    MoveFileExW(source.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH));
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

std::uint64_t RandomNumber()
{
    std::uint64_t number = 0;
    if (!RtlGenRandom(&number, sizeof number))
        ThrowFromError(GetLastError(), {}, platform::ErrorKind::WriteFailed);
    return number;
}

}  // namespace textfile
