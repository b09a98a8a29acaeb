#pragma once

#include <windows.h>

#include "textfile/ByteFile.h"

namespace textfile {

// The waits of a save for other programs and copies, all within the save's one deadline.

// How long to pause, at tick `now` (GetTickCount64), before the next attempt of a step that
// another program holds up: `pause`, or what is left until `deadline` where that is less; 0 once
// the deadline has come, when the save stops waiting.
DWORD PauseBeforeRetry(ULONGLONG now, SaveDeadline deadline, DWORD pause);

// Runs `attempt` until it succeeds, or until it fails with an error for which `retry` does not
// hold, or until the deadline; returns the last error, or 0. The first attempt is made whatever
// the time.
template <typename Attempt, typename Retry>
DWORD RetryUntil(SaveDeadline deadline, DWORD pause, Attempt attempt, Retry retry)
{
    for (;;) {
        if (attempt())
            return 0;
        const DWORD error = GetLastError();
        if (!retry(error))
            return error;
        const DWORD wait = PauseBeforeRetry(GetTickCount64(), deadline, pause);
        if (wait == 0)
            return error;
        Sleep(wait);
    }
}

// A lock on every byte the file may ever hold, taken at once or not at all. Wine's server also
// takes it as a record lock on the Linux file, which the Linux build's own locks on its temporary
// files meet.
bool LockWholeFile(HANDLE handle, DWORD flags);

// The exclusive lock of a new temporary file, which another copy that checks it for a leftover
// holds for a moment: waited for until the deadline, so that no save hangs.
bool LockWaiting(HANDLE handle, SaveDeadline deadline);

}  // namespace textfile
