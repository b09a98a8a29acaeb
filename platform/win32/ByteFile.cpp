// The file operations of platform/ByteFile.h on Windows: UTF-16 names, so that any directory name
// works whatever the system's code page. Part of the core's library in the Windows build.
#include "platform/ByteFile.h"

#include <windows.h>

#include <string>

#include "platform/ProgramError.h"
#include "platform/win32/WideText.h"

namespace platform {

namespace {

std::wstring NativeName(const FilePath& path)
{
    return win32ui::Utf8ToWide(path.Text());
}

// The system's own words for an error, in the user's language, as UTF-8.
std::string SystemMessage(DWORD error)
{
    wchar_t* message = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
        error, 0, reinterpret_cast<wchar_t*>(&message), 0, nullptr);
    std::string text = length > 0 ? win32ui::WideToUtf8(std::wstring_view(message, length)) : std::string();
    LocalFree(message);
    text.erase(text.find_last_not_of(" \r\n") + 1);
    return text.empty() ? "Windows error " + std::to_string(error) : text;
}

[[noreturn]] void ThrowFromError(DWORD error, const FilePath& file, ErrorKind otherwise)
{
    ErrorKind kind = otherwise;
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        kind = ErrorKind::FileNotFound;
        break;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        kind = ErrorKind::AccessDenied;
        break;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        kind = ErrorKind::DiskFull;
        break;
    default:
        break;
    }
    throw ProgramError(kind, file, kind == otherwise ? SystemText(SystemMessage(error)) : BilingualText());
}

ErrorKind FailureOf(ByteFile::Mode mode)
{
    return mode == ByteFile::Mode::Read ? ErrorKind::ReadFailed : ErrorKind::WriteFailed;
}

HANDLE Handle(std::intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }

}  // namespace

FileType TypeOf(const FilePath& path)
{
    const DWORD attributes = GetFileAttributesW(NativeName(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return FileType::Missing;
    if (attributes & FILE_ATTRIBUTE_DIRECTORY)
        return FileType::Directory;
    return attributes & FILE_ATTRIBUTE_DEVICE ? FileType::Other : FileType::Regular;
}

bool EntryExists(const FilePath& path)
{
    return GetFileAttributesW(NativeName(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

ByteFile::ByteFile(const FilePath& path, Mode mode) : path_(path), mode_(mode)
{
    const DWORD access = mode == Mode::Read ? GENERIC_READ : GENERIC_WRITE;
    const DWORD creation = mode == Mode::Replace ? CREATE_ALWAYS : OPEN_EXISTING;
    // A reader lets an editor keep the file open; a writer lets others only read.
    const DWORD sharing = mode == Mode::Read ? FILE_SHARE_READ | FILE_SHARE_WRITE : FILE_SHARE_READ;
    const HANDLE handle = CreateFileW(NativeName(path_).c_str(), access, sharing, nullptr, creation,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        ThrowFromError(GetLastError(), path_, FailureOf(mode));
    handle_ = reinterpret_cast<std::intptr_t>(handle);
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
        ThrowFromError(GetLastError(), path_, ErrorKind::ReadFailed);
    return count;
}

void ByteFile::Write(std::string_view bytes)
{
    while (!bytes.empty()) {
        DWORD count = 0;
        const DWORD wanted = bytes.size() > 0x10000000 ? 0x10000000 : static_cast<DWORD>(bytes.size());
        if (!WriteFile(Handle(handle_), bytes.data(), wanted, &count, nullptr))
            ThrowFromError(GetLastError(), path_, ErrorKind::WriteFailed);
        if (count == 0)
            ThrowFromError(ERROR_WRITE_FAULT, path_, ErrorKind::WriteFailed);
        bytes.remove_prefix(count);
    }
}

void ByteFile::Commit()
{
    const HANDLE handle = Handle(handle_);
    handle_ = reinterpret_cast<std::intptr_t>(INVALID_HANDLE_VALUE);
    // Without the flush a power cut soon after a rename over the old file could leave it empty.
    const bool flushed = mode_ == Mode::Read || FlushFileBuffers(handle);
    const DWORD flushError = GetLastError();
    if (!CloseHandle(handle))
        ThrowFromError(GetLastError(), path_, FailureOf(mode_));
    if (!flushed)
        ThrowFromError(flushError, path_, FailureOf(mode_));
}

void RenameOver(const FilePath& from, const FilePath& to)
{
    if (!MoveFileExW(NativeName(from).c_str(), NativeName(to).c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        ThrowFromError(GetLastError(), to, ErrorKind::WriteFailed);
}

void RemoveFile(const FilePath& path) noexcept
{
    DeleteFileW(NativeName(path).c_str());
}

}  // namespace platform
