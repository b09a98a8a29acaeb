#pragma once

#include <cerrno>
#include <sys/types.h>
#include <sys/wait.h>

namespace tests {

// Reaps the child `pid`, waiting on through signals that interrupt the wait; its wait status.
inline int WaitForChild(pid_t pid)
{
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

}  // namespace tests
