#include "ForkedChild.h"

#include <cerrno>
#include <csignal>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>

namespace tests {

ForkedChild::ForkedChild(const std::function<int()>& body)
{
    pid_ = ::fork();
    if (pid_ < 0)
        throw std::system_error(errno, std::generic_category(), "fork");
    if (pid_ == 0) {
        int status = 127;
        try {
            status = body();
        } catch (...) {
        }
        ::_exit(status);
    }
}

ForkedChild::~ForkedChild()
{
    if (pid_ < 0 || status_)
        return;
    ::kill(pid_, SIGKILL);
    Wait();
}

ForkedChild::ForkedChild(ForkedChild&& other) noexcept : pid_(other.pid_), status_(other.status_)
{
    other.pid_ = -1;
}

int ForkedChild::Wait(rusage* usage)
{
    if (status_)
        return *status_;
    int status = 0;
    rusage used{};
    pid_t reaped = -1;
    while ((reaped = ::wait4(pid_, &status, 0, &used)) < 0 && errno == EINTR) {
    }
    if (reaped != pid_)
        return status;
    if (usage)
        *usage = used;
    status_ = status;
    return status;
}

std::optional<int> ForkedChild::Ended() const
{
    if (status_)
        return status_;
    siginfo_t info = {};
    if (::waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT) != 0 || info.si_pid != pid_)
        return std::nullopt;
    // The wait status that waitpid would give: the code in the second byte, or the signal.
    switch (info.si_code) {
    case CLD_EXITED: return (info.si_status & 0xFF) << 8;
    case CLD_DUMPED: return info.si_status | 0x80;
    default: return info.si_status;
    }
}

}  // namespace tests
