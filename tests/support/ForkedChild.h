#pragma once

#include <functional>
#include <optional>
#include <sys/resource.h>
#include <sys/types.h>

namespace tests {

// A child process of the test that runs `body` and ends with the status that it returns, so that
// nothing of the test runs on in it: an exception out of `body` ends it with status 127. A child
// that has not been reaped when the object goes is killed and reaped, so that none outlives its
// test. `body` runs between fork and whatever it calls: before an exec, only what is
// async-signal-safe.
class ForkedChild {
public:
    // Throws std::system_error where no process can be made.
    explicit ForkedChild(const std::function<int()>& body);
    ~ForkedChild();
    ForkedChild(ForkedChild&& other) noexcept;
    ForkedChild& operator=(ForkedChild&&) = delete;
    ForkedChild(const ForkedChild&) = delete;
    ForkedChild& operator=(const ForkedChild&) = delete;

    pid_t Pid() const { return pid_; }

    // Reaps the child, waiting on through signals that interrupt the wait; its wait status (as
    // waitpid gives it), and its use of resources in `usage`. Once reaped, the same status again.
    int Wait(rusage* usage = nullptr);

    // Its wait status once it has ended, or nothing while it runs; it is not reaped, so that its
    // process id (and its group's) stays taken until Wait().
    std::optional<int> Ended() const;

private:
    pid_t pid_ = -1;
    std::optional<int> status_;  // once reaped
};

}  // namespace tests
