#include "tests/e2e/ChildProcess.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace e2e {

namespace {

std::vector<char*> PointersTo(std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    for (auto& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// As a shell tells it: the exit code, or 128 + the signal that ended the process.
int ExitStatus(int waitStatus)
{
    return WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : 128 + WTERMSIG(waitStatus);
}

// Only async-signal-safe calls may run between fork and exec.
[[noreturn]] void ExecChild(char* const* argv, char* const* envp, const char* workingDirectory, int outputFd,
                            int inheritedDescriptor, int errorPipe)
{
    ::setpgid(0, 0);
    // Should the test itself be killed (a timeout), its X server and program go with it.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (outputFd >= 0) {
        ::dup2(outputFd, STDOUT_FILENO);
        ::dup2(outputFd, STDERR_FILENO);
    }
    const int nullFd = ::open("/dev/null", O_RDONLY);
    if (nullFd >= 0)
        ::dup2(nullFd, STDIN_FILENO);
    if (inheritedDescriptor >= 0)
        ::fcntl(inheritedDescriptor, F_SETFD, 0);
    if (workingDirectory[0] != '\0' && ::chdir(workingDirectory) != 0) {
        const int error = errno;
        [[maybe_unused]] auto written = ::write(errorPipe, &error, sizeof error);
        ::_exit(127);
    }
    ::execvpe(argv[0], argv, envp);
    const int error = errno;
    [[maybe_unused]] auto written = ::write(errorPipe, &error, sizeof error);
    ::_exit(127);
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const Options& options)
{
    if (argv.empty())
        throw std::invalid_argument("no command to start");
    std::vector<std::string> arguments = argv;
    std::vector<std::string> variables;
    for (const auto& [name, value] : options.environment)
        variables.push_back(name + "=" + value);
    // The test suite's mark, by which it finds what a run left running, goes to every child,
    // whatever environment the test gives it: an X server or a window manager that outlives its
    // test is found as the program would be.
    if (const char* mark = std::getenv("BRIMSEL_RUN_MARK"); mark && !options.environment.contains("BRIMSEL_RUN_MARK"))
        variables.push_back(std::string("BRIMSEL_RUN_MARK=") + mark);
    const auto argumentPointers = PointersTo(arguments);
    const auto variablePointers = PointersTo(variables);
    const std::string workingDirectory = options.workingDirectory.string();

    int outputFd = -1;
    if (!options.output.empty()) {
        outputFd = ::open(options.output.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        if (outputFd < 0)
            throw std::runtime_error("cannot open " + options.output.string() + ": " + std::strerror(errno));
    }
    int errorPipe[2];
    if (::pipe2(errorPipe, O_CLOEXEC) != 0)
        throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));

    try {
        child_.emplace([&]() -> int {
            ExecChild(argumentPointers.data(), variablePointers.data(), workingDirectory.c_str(), outputFd,
                      options.inheritedDescriptor, errorPipe[1]);
        });
    } catch (...) {
        for (const int descriptor : {errorPipe[0], errorPipe[1], outputFd})
            if (descriptor >= 0)
                ::close(descriptor);
        throw;
    }
    ::close(errorPipe[1]);
    if (outputFd >= 0)
        ::close(outputFd);
    // Set the group from this side too, so that End() reaches it even if the child has not run yet.
    ::setpgid(child_->Pid(), child_->Pid());
    int execError = 0;
    const auto got = ::read(errorPipe[0], &execError, sizeof execError);
    ::close(errorPipe[0]);
    if (got == static_cast<ssize_t>(sizeof execError)) {
        child_.reset();
        throw std::runtime_error("cannot start " + argv[0] + ": " + std::strerror(execError));
    }
}

ChildProcess::~ChildProcess()
{
    End();
}

ChildProcess::ChildProcess(ChildProcess&& other) noexcept
    : child_(std::move(other.child_)), status_(other.status_), peakResidentKib_(other.peakResidentKib_)
{
    other.child_.reset();
}

bool ChildProcess::HasExited()
{
    return !child_ || child_->Ended();
}

std::optional<int> ChildProcess::WaitForExit(std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // Peek without reaping: the leader's pid, and so its group's id, stays taken until End().
    std::optional<int> ended;
    while (child_ && !(ended = child_->Ended())) {
        if (std::chrono::steady_clock::now() >= deadline)
            return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (ended)
        status_ = ExitStatus(*ended);
    return status_;
}

void ChildProcess::End(std::chrono::milliseconds grace)
{
    if (!child_)
        return;
    const pid_t group = child_->Pid();
    if (!HasExited()) {
        ::kill(-group, SIGTERM);
        if (!WaitForExit(grace)) {
            ::kill(-group, SIGKILL);
            WaitForExit(std::chrono::milliseconds(5000));
        }
    }
    // Whatever the leader left behind in its group goes with it; then the leader is reaped.
    ::kill(-group, SIGKILL);
    rusage usage{};
    status_ = ExitStatus(child_->Wait(&usage));
    peakResidentKib_ = usage.ru_maxrss;
    child_.reset();
}

Environment InheritedEnvironment()
{
    Environment environment;
    for (char** variable = environ; *variable; ++variable) {
        const std::string text = *variable;
        const auto equals = text.find('=');
        if (equals != std::string::npos)
            environment.emplace(text.substr(0, equals), text.substr(equals + 1));
    }
    return environment;
}

std::string EnvironmentValue(const char* name, const std::string& fallback)
{
    const char* value = std::getenv(name);
    return value && *value ? std::string(value) : fallback;
}

}  // namespace e2e
