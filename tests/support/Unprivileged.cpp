/*
 * Runs a job in a forked child that first gives up root, and brings its text back through a pipe.
 * Where the tests do not run as root, no user or owner changes. Files the job must own are handed
 * over beforehand, while the parent still has the right to do so.
 */
#include "Unprivileged.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <exception>
#include <system_error>

#include "ForkedChild.h"

namespace tests {

namespace {

constexpr uid_t NobodyUser = 65534;
constexpr gid_t NobodyGroup = 65534;
constexpr unsigned ChildSeconds = 20;

bool IsRoot()
{
    return geteuid() == 0;
}

void WriteAll(int fd, const std::string& text)
{
    for (size_t done = 0; done < text.size();) {
        const ssize_t written = write(fd, text.data() + done, text.size() - done);
        if (written <= 0)
            return;
        done += static_cast<size_t>(written);
    }
}

[[noreturn]] void RunChild(const std::function<std::string()>& job, int output)
{
    // SIGALRM ends a child that hangs, and the parent then reports the signal.
    alarm(ChildSeconds);
    // The groups go first, because after setuid the process may no longer change them.
    if (IsRoot() && (setgroups(0, nullptr) != 0 || setgid(NobodyGroup) != 0 || setuid(NobodyUser) != 0)) {
        WriteAll(output, "cannot become nobody");
        _exit(1);
    }
    std::string result;
    try {
        result = job();
    } catch (const std::exception& error) {
        result = std::string("unexpected exception: ") + error.what();
    }
    WriteAll(output, result);
    // _exit skips the exit handlers and stream buffers copied from the parent, which would
    // otherwise run or be written twice.
    _exit(0);
}

}  // namespace

void GiveToUnprivilegedUser(const std::filesystem::path& path)
{
    if (!IsRoot())
        return;
    const auto give = [](const std::filesystem::path& one) {
        // lchown changes a link itself and not the file it points to.
        if (lchown(one.c_str(), NobodyUser, NobodyGroup) != 0)
            throw std::system_error(errno, std::generic_category(), "chown " + one.string());
    };
    give(path);
    if (std::filesystem::is_directory(std::filesystem::symlink_status(path)))
        for (const auto& entry : std::filesystem::recursive_directory_iterator(path))
            give(entry.path());
}

std::string RunUnprivileged(const std::function<std::string()>& job)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return "cannot make a pipe";
    tests::ForkedChild child([&]() -> int {
        close(pipeEnds[0]);
        RunChild(job, pipeEnds[1]);
    });
    // While the parent holds a write end, its read would never see the end of the pipe.
    close(pipeEnds[1]);
    std::string result;
    char buffer[512];
    ssize_t got;
    // Reading comes before the wait: a child whose result overfills the pipe blocks until someone
    // reads it.
    while ((got = read(pipeEnds[0], buffer, sizeof buffer)) != 0) {
        if (got > 0)
            result.append(buffer, static_cast<size_t>(got));
        else if (errno != EINTR)
            break;
    }
    close(pipeEnds[0]);
    const int status = child.Wait();
    if (WIFSIGNALED(status))
        return result + " (the child was ended by signal " + std::to_string(WTERMSIG(status)) + ")";
    return result;
}

}  // namespace tests
