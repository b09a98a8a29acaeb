#include "ChildProcess.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace firstframe {

namespace {

// Runs in the forked child: only async-signal-safe calls until exec. A failure reaches the parent as
// the errno written to `report`, which exec closes on success.
[[noreturn]] void ExecChild(char* const* argv, const char* directory, const char* output, int report)
{
    int error = 0;
    const int sink = ::open(output, O_WRONLY | O_CREAT | O_APPEND, 0644);
    const int nothing = ::open("/dev/null", O_RDONLY);
    if (sink < 0 || nothing < 0 || ::dup2(nothing, 0) < 0 || ::dup2(sink, 1) < 0 || ::dup2(sink, 2) < 0 ||
        ::chdir(directory) != 0) {
        error = errno;
    } else {
        // A fresh process group, so that the child's own children can be ended with it.
        ::setpgid(0, 0);
        ::execvp(argv[0], argv);
        error = errno;
    }
    [[maybe_unused]] const auto written = ::write(report, &error, sizeof error);
    ::_exit(127);
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& command, const std::filesystem::path& directory,
                           const std::filesystem::path& output)
{
    if (command.empty())
        throw std::runtime_error("No program to start");
    std::vector<char*> argv;
    for (const std::string& argument : command)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const std::string directoryText = directory.string();
    const std::string outputText = output.string();

    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0)
        throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
    pid_ = ::fork();
    if (pid_ < 0) {
        const int error = errno;
        ::close(report[0]);
        ::close(report[1]);
        throw std::runtime_error(std::string("fork: ") + std::strerror(error));
    }
    if (pid_ == 0)
        ExecChild(argv.data(), directoryText.c_str(), outputText.c_str(), report[1]);
    // Also here, so that the group exists before the parent may signal it.
    ::setpgid(pid_, pid_);

    ::close(report[1]);
    int error = 0;
    ssize_t got;
    do
        got = ::read(report[0], &error, sizeof error);
    while (got < 0 && errno == EINTR);
    ::close(report[0]);
    if (got == sizeof error) {
        WaitFor(std::chrono::seconds(5));
        throw std::runtime_error("Cannot start " + command.front() + " in " + directoryText + ": " +
                                 std::strerror(error));
    }
}

ChildProcess::~ChildProcess()
{
    if (!exit_)
        Stop(std::chrono::milliseconds(0));
}

std::optional<ChildExit> ChildProcess::Poll()
{
    if (exit_)
        return exit_;
    int status = 0;
    rusage usage{};
    const pid_t ended = ::wait4(pid_, &status, WNOHANG, &usage);
    if (ended == pid_)
        exit_ = ChildExit{status, usage.ru_maxrss};
    return exit_;
}

std::optional<ChildExit> ChildProcess::WaitFor(std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!Poll() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return Poll();
}

std::optional<ChildExit> ChildProcess::Stop(std::chrono::milliseconds grace)
{
    if (Poll())
        return exit_;
    // The whole group: a program may have started helpers of its own.
    if (grace.count() > 0) {
        ::kill(-pid_, SIGTERM);
        if (WaitFor(grace))
            return exit_;
    }
    ::kill(-pid_, SIGKILL);
    return WaitFor(std::chrono::seconds(5));
}

}  // namespace firstframe
