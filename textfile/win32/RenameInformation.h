#pragma once

#include <windows.h>

#include <string_view>
#include <vector>

namespace textfile {

// FILE_RENAME_INFO with its flags, which mingw-w64 declares only for Windows 10 1607 on.
struct RenameInformation {
    DWORD Flags;
    HANDLE RootDirectory;
    DWORD FileNameLength;
    WCHAR FileName[1];
};
inline constexpr auto FileRenameInfoEx = static_cast<FILE_INFO_BY_HANDLE_CLASS>(22);
inline constexpr DWORD RenameReplaceIfExists = 0x1;
inline constexpr DWORD RenamePosixSemantics = 0x2;

// What SetFileInformationByHandle(FileRenameInfoEx) takes to move a file over `target` as POSIX's
// rename does: a RenameInformation, its name's length in bytes without the terminating zero that
// follows it.
std::vector<unsigned char> PosixRenameRequest(std::wstring_view target);

// Whether the older rename (MoveFileExW) is tried after the POSIX rename failed with `error`: where
// the system or the file system does not offer it, or it failed for a reason of its own. Where
// another program holds the target the older rename would fail the same way, or worse, since it
// cannot replace a file that is open even where deleting is shared: the save waits instead.
bool FallBackFromPosixRename(DWORD error);

}  // namespace textfile
