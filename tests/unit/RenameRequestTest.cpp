// The Windows save's decisions apart from its calls, where Wine cannot show them: the POSIX
// rename's request as the system reads it (Windows 10 and 11 take it; Wine 8 does not), when the
// older rename is tried instead, and the kind under which each system error is reported.

#include <gtest/gtest.h>

#include <windows.h>

#include <cstddef>
#include <cstring>
#include <string>

#include "ProgramErrorMatcher.h"
#include "textfile/win32/ErrorKindOf.h"
#include "textfile/win32/RenameInformation.h"

namespace {

TEST(RenameRequestTest, LaysOutTheRequestAsTheSystemsFileRenameInfo)
{
    EXPECT_EQ(offsetof(textfile::RenameInformation, Flags), 0u);
    EXPECT_EQ(offsetof(textfile::RenameInformation, RootDirectory), offsetof(FILE_RENAME_INFO, RootDirectory));
    EXPECT_EQ(offsetof(textfile::RenameInformation, FileNameLength), offsetof(FILE_RENAME_INFO, FileNameLength));
    EXPECT_EQ(offsetof(textfile::RenameInformation, FileName), offsetof(FILE_RENAME_INFO, FileName));
    EXPECT_EQ(sizeof(textfile::RenameInformation), sizeof(FILE_RENAME_INFO));

    const std::wstring target = L"\\\\?\\C:\\Users\\a\\予定\\ichi.txt";
    const std::vector<unsigned char> request = textfile::PosixRenameRequest(target);
    const std::size_t nameBytes = target.size() * sizeof(wchar_t);
    ASSERT_EQ(request.size(), offsetof(FILE_RENAME_INFO, FileName) + nameBytes + sizeof(wchar_t));
    FILE_RENAME_INFO head;
    std::memcpy(&head, request.data(), offsetof(FILE_RENAME_INFO, FileName));
    DWORD flags;
    std::memcpy(&flags, request.data(), sizeof flags);
    EXPECT_EQ(flags, DWORD{FILE_RENAME_FLAG_REPLACE_IF_EXISTS | FILE_RENAME_FLAG_POSIX_SEMANTICS});
    EXPECT_EQ(head.RootDirectory, nullptr);
    EXPECT_EQ(head.FileNameLength, nameBytes) << "the length in bytes, without the terminating zero";
    std::wstring name(target.size() + 1, L'?');
    std::memcpy(name.data(), request.data() + offsetof(FILE_RENAME_INFO, FileName), nameBytes + sizeof(wchar_t));
    EXPECT_EQ(name, target + L'\0');
}

struct FallbackCase {
    const char* Name;
    DWORD error;
    bool fallBack;
};

TEST(RenameRequestTest, FallsBackWhereThePosixRenameIsNotOfferedAndWaitsWhereTheTargetIsHeld)
{
    const FallbackCase cases[] = {
        {"Windows before 10 1607, which knows no such request", ERROR_INVALID_PARAMETER, true},
        {"a file system without POSIX semantics (FAT32, some network drives)", ERROR_NOT_SUPPORTED, true},
        {"a file system that knows no rename by handle", ERROR_INVALID_FUNCTION, true},
        {"a failure of its own", ERROR_GEN_FAILURE, true},
        {"another program holds the target without sharing", ERROR_SHARING_VIOLATION, false},
        {"another program locks the target", ERROR_LOCK_VIOLATION, false},
        {"the target may not be deleted while it is open", ERROR_ACCESS_DENIED, false},
    };
    for (const FallbackCase& test : cases) {
        SCOPED_TRACE(test.Name);
        EXPECT_EQ(textfile::FallBackFromPosixRename(test.error), test.fallBack);
    }
}

struct KindCase {
    DWORD error;
    platform::ErrorKind kind;
};

TEST(RenameRequestTest, ReportsEachSystemErrorUnderItsKind)
{
    using platform::ErrorKind;
    const KindCase cases[] = {
        {ERROR_FILE_NOT_FOUND, ErrorKind::FileNotFound}, {ERROR_PATH_NOT_FOUND, ErrorKind::FileNotFound},
        {ERROR_ACCESS_DENIED, ErrorKind::AccessDenied},  {ERROR_WRITE_PROTECT, ErrorKind::ReadOnlyFileSystem},
        {ERROR_SHARING_VIOLATION, ErrorKind::InUse},     {ERROR_LOCK_VIOLATION, ErrorKind::InUse},
        {ERROR_DISK_FULL, ErrorKind::DiskFull},          {ERROR_HANDLE_DISK_FULL, ErrorKind::DiskFull},
        {ERROR_GEN_FAILURE, ErrorKind::WriteFailed},
    };
    for (const KindCase& test : cases) {
        SCOPED_TRACE("system error " + std::to_string(test.error));
        EXPECT_EQ(textfile::ErrorKindOf(test.error, ErrorKind::WriteFailed), test.kind);
    }
}

}  // namespace
