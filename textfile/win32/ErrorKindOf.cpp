#include "textfile/win32/ErrorKindOf.h"

namespace textfile {

platform::ErrorKind ErrorKindOf(DWORD error, platform::ErrorKind otherwise)
{
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND: return platform::ErrorKind::FileNotFound;
    case ERROR_ACCESS_DENIED: return platform::ErrorKind::AccessDenied;
    // A medium that cannot be written (a locked memory card, a write-protected disk or volume).
    case ERROR_WRITE_PROTECT: return platform::ErrorKind::ReadOnlyFileSystem;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION: return platform::ErrorKind::InUse;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return platform::ErrorKind::DiskFull;
    default: return otherwise;
    }
}

}  // namespace textfile
