#include "textfile/win32/SaveWaits.h"

namespace textfile {

DWORD PauseBeforeRetry(ULONGLONG now, SaveDeadline deadline, DWORD pause)
{
    if (now >= deadline.Milliseconds)
        return 0;
    const ULONGLONG left = deadline.Milliseconds - now;
    return left < pause ? static_cast<DWORD>(left) : pause;
}

bool LockWholeFile(HANDLE handle, DWORD flags)
{
    OVERLAPPED start{};
    return LockFileEx(handle, flags | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD, MAXDWORD, &start);
}

bool LockWaiting(HANDLE handle, SaveDeadline deadline)
{
    constexpr DWORD Pause = 5;
    return RetryUntil(
               deadline, Pause, [&] { return LockWholeFile(handle, LOCKFILE_EXCLUSIVE_LOCK); },
               [](DWORD error) { return error == ERROR_LOCK_VIOLATION; }) == 0;
}

SaveDeadline StartSave()
{
    return {GetTickCount64() + SaveWaitMilliseconds};
}

}  // namespace textfile
