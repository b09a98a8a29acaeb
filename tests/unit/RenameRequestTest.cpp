// The Windows save's decisions apart from its calls, where Wine cannot show them: the POSIX
// rename's request as the system reads it (Windows 10 and 11 take it; Wine 8 does not), when the
// older rename is tried instead, and the kind under which each system error is reported.

#include <gtest/gtest.h>

#include <windows.h>

#include <cstddef>
#include <cstring>
#include <string>

#include "tests/support/CaseName.h"
#include "tests/support/CasePrinter.h"
#include "tests/support/ProgramErrorMatcher.h"
#include "textfile/win32/ErrorKindOf.h"
#include "textfile/win32/RenameInformation.h"

namespace {

using tests::PrintTo;

// The request is a block of raw bytes that the system reads by offset, so each member must lie
// exactly where FILE_RENAME_INFO has it, padding before the handle included.
TEST(RenameRequestTest, LaysOutTheRequestAsTheSystemsFileRenameInfo)
{
    EXPECT_EQ(offsetof(textfile::RenameInformation, Flags), 0u);
    EXPECT_EQ(offsetof(textfile::RenameInformation, RootDirectory), offsetof(FILE_RENAME_INFO, RootDirectory));
    EXPECT_EQ(offsetof(textfile::RenameInformation, FileNameLength), offsetof(FILE_RENAME_INFO, FileNameLength));
    EXPECT_EQ(offsetof(textfile::RenameInformation, FileName), offsetof(FILE_RENAME_INFO, FileName));
    EXPECT_EQ(sizeof(textfile::RenameInformation), sizeof(FILE_RENAME_INFO));

    const std::wstring target = L"\\\\?\\C:\\Users\\a\\予定\\ichi.txt";
    const std::vector<unsigned char> request = textfile::PosixRenameRequest(target);
    // The length counts bytes, not characters: the target's 26 characters, the two Japanese ones
    // included, take two bytes each, 52 in all.
    const std::size_t nameBytes = target.size() * sizeof(wchar_t);
    // Measured from the offset of FileName and not from sizeof, which already includes one
    // character and padding. In a 64-bit build this is 20 + 52 + 2 = 74. It is an ASSERT because
    // the copies below read up to that size.
    ASSERT_EQ(request.size(), offsetof(FILE_RENAME_INFO, FileName) + nameBytes + sizeof(wchar_t));
    FILE_RENAME_INFO head;
    // Copies only the members before the name; the FileName of head stays unset and must not be
    // read.
    std::memcpy(&head, request.data(), offsetof(FILE_RENAME_INFO, FileName));
    DWORD flags;
    std::memcpy(&flags, request.data(), sizeof flags);
    EXPECT_EQ(flags, DWORD{FILE_RENAME_FLAG_REPLACE_IF_EXISTS | FILE_RENAME_FLAG_POSIX_SEMANTICS});
    EXPECT_EQ(head.RootDirectory, nullptr);
    EXPECT_EQ(head.FileNameLength, nameBytes) << "the length in bytes, without the terminating zero";
    // Filled with question marks and one place longer than the target, so the zero at the end can
    // only come from the request.
    std::wstring name(target.size() + 1, L'?');
    std::memcpy(name.data(), request.data() + offsetof(FILE_RENAME_INFO, FileName), nameBytes + sizeof(wchar_t));
    EXPECT_EQ(name, target + L'\0');
}

struct FallbackCase {
    const char* Name;
    DWORD error;
    // True where the older rename is to be tried at once, false where the error means that the
    // target is held.
    bool fallBack;
};

// The false rows are errors that the target itself causes, through a program that holds or locks
// it or through a refused deletion. A general failure falls back too.
const FallbackCase FallbackCases[] = {
    // Windows before 10 1607 knows no such request.
    {"WindowsBefore10Version1607", ERROR_INVALID_PARAMETER, true},
    // FAT32, some network drives.
    {"AFileSystemWithoutPosixSemantics", ERROR_NOT_SUPPORTED, true},
    {"AFileSystemThatKnowsNoRenameByHandle", ERROR_INVALID_FUNCTION, true},
    {"AFailureOfItsOwn", ERROR_GEN_FAILURE, true},
    {"AnotherProgramHoldsTheTargetWithoutSharing", ERROR_SHARING_VIOLATION, false},
    {"AnotherProgramLocksTheTarget", ERROR_LOCK_VIOLATION, false},
    {"TheTargetMayNotBeDeletedWhileItIsOpen", ERROR_ACCESS_DENIED, false},
};

class RenameFallbackTest : public testing::TestWithParam<FallbackCase> {};

TEST_P(RenameFallbackTest, FallsBackWhereThePosixRenameIsNotOfferedAndWaitsWhereTheTargetIsHeld)
{
    EXPECT_EQ(textfile::FallBackFromPosixRename(GetParam().error), GetParam().fallBack);
}

INSTANTIATE_TEST_SUITE_P(Errors, RenameFallbackTest, testing::ValuesIn(FallbackCases), tests::CaseName());

struct KindCase {
    const char* Name;
    DWORD error;
    platform::ErrorKind kind;
};

using platform::ErrorKind;

// Several system errors may share one kind: a missing file and a missing path are both
// FileNotFound, a sharing and a lock violation both InUse.
const KindCase KindCases[] = {
    {"FileNotFound", ERROR_FILE_NOT_FOUND, ErrorKind::FileNotFound},
    {"PathNotFound", ERROR_PATH_NOT_FOUND, ErrorKind::FileNotFound},
    {"AccessDenied", ERROR_ACCESS_DENIED, ErrorKind::AccessDenied},
    {"WriteProtect", ERROR_WRITE_PROTECT, ErrorKind::ReadOnlyFileSystem},
    {"SharingViolation", ERROR_SHARING_VIOLATION, ErrorKind::InUse},
    {"LockViolation", ERROR_LOCK_VIOLATION, ErrorKind::InUse},
    {"DiskFull", ERROR_DISK_FULL, ErrorKind::DiskFull},
    {"HandleDiskFull", ERROR_HANDLE_DISK_FULL, ErrorKind::DiskFull},
    {"GenFailure", ERROR_GEN_FAILURE, ErrorKind::WriteFailed},
};

class RenameErrorKindTest : public testing::TestWithParam<KindCase> {};

TEST_P(RenameErrorKindTest, ReportsEachSystemErrorUnderItsKind)
{
    // WriteFailed goes in as the second argument and is expected back only for ERROR_GEN_FAILURE;
    // the other rows must give a more exact kind.
    EXPECT_EQ(textfile::ErrorKindOf(GetParam().error, ErrorKind::WriteFailed), GetParam().kind);
}

INSTANTIATE_TEST_SUITE_P(Errors, RenameErrorKindTest, testing::ValuesIn(KindCases), tests::CaseName());

}  // namespace
