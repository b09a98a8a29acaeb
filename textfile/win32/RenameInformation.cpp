#include "textfile/win32/RenameInformation.h"

#include <algorithm>
#include <cstddef>

namespace textfile {

std::vector<unsigned char> PosixRenameRequest(std::wstring_view target)
{
    const std::size_t nameBytes = target.size() * sizeof(wchar_t);
    std::vector<unsigned char> buffer(offsetof(RenameInformation, FileName) + nameBytes + sizeof(wchar_t));
    auto* information = reinterpret_cast<RenameInformation*>(buffer.data());
    information->Flags = RenameReplaceIfExists | RenamePosixSemantics;
    information->RootDirectory = nullptr;
    information->FileNameLength = static_cast<DWORD>(nameBytes);
    std::copy(target.begin(), target.end(), information->FileName);
    return buffer;
}

bool FallBackFromPosixRename(DWORD error)
{
    switch (error) {
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_ACCESS_DENIED: return false;
    default: return true;
    }
}

}  // namespace textfile
