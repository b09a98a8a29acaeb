#include "tests/e2e/XServer.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <unistd.h>

namespace e2e {

namespace {

using namespace std::chrono_literals;

constexpr auto StartTimeout = 15s;

// The server writes its display number and a line end to the descriptor once it accepts clients.
std::string ReadDisplayNumber(int fd, ChildProcess& server, const std::string& what, const std::string& log)
{
    std::string text;
    const auto deadline = std::chrono::steady_clock::now() + StartTimeout;
    while (text.find('\n') == std::string::npos) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left <= 0ms || server.HasExited())
            throw std::runtime_error(what + " did not report a display number within 15 s (see " + log + ")");
        pollfd entry{fd, POLLIN, 0};
        if (::poll(&entry, 1, static_cast<int>(std::min<long>(left.count(), 100))) <= 0)
            continue;
        char buffer[32];
        const auto got = ::read(fd, buffer, sizeof buffer);
        if (got > 0)
            text.append(buffer, static_cast<std::size_t>(got));
    }
    text.resize(text.find('\n'));
    return text.insert(0, 1, ':');
}

}  // namespace

StartedXServer StartXServer(std::vector<std::string> command, const Environment& environment,
                            const std::filesystem::path& log)
{
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0)
        throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
    command.insert(command.begin() + 1, {"-displayfd", std::to_string(pipeFds[1])});
    StartedXServer server;
    try {
        server.Process =
            std::make_unique<ChildProcess>(command, ChildProcess::Options{environment, {}, log, pipeFds[1]});
        ::close(pipeFds[1]);
        pipeFds[1] = -1;
        server.Name = ReadDisplayNumber(pipeFds[0], *server.Process, command.front(), log.filename().string());
    } catch (...) {
        ::close(pipeFds[0]);
        if (pipeFds[1] >= 0)
            ::close(pipeFds[1]);
        throw;
    }
    ::close(pipeFds[0]);
    return server;
}

}  // namespace e2e
