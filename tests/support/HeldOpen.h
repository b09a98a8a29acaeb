#pragma once

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <sys/fanotify.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "ForkedChild.h"

namespace tests {

// Holds the first open of a file named "*.tmp" in `folder` by the process that `start` starts or
// names, at the moment the file stands with the mode it was made with (a permission event of
// fanotify, which holds the opener until it is answered); meanwhile the user nobody tries to open
// that file for reading; then the opener goes on. Every other open in the folder goes on at once.
// Returns what the try gave: "opened", or the system's words on its failure; or why there was
// none. Only root may watch so.
inline std::string OpenedByNobodyWhileItsMakerWaits(const std::filesystem::path& folder,
                                                    const std::function<pid_t()>& start)
{
    constexpr uid_t Nobody = 65534;
    constexpr gid_t NoGroup = 65534;
    const int watch = ::fanotify_init(FAN_CLASS_CONTENT | FAN_CLOEXEC, O_RDONLY);
    if (watch < 0)
        return std::string("no fanotify: ") + std::strerror(errno);
    if (::fanotify_mark(watch, FAN_MARK_ADD, FAN_OPEN_PERM | FAN_EVENT_ON_CHILD, AT_FDCWD, folder.c_str()) != 0) {
        ::close(watch);
        return std::string("cannot watch the folder: ") + std::strerror(errno);
    }
    const pid_t opener = start();
    int held = -1;  // the opener's event, unanswered meanwhile
    std::optional<std::string> tried;
    std::optional<ForkedChild> other;
    int result[2] = {-1, -1};
    const auto answer = [watch](int descriptor) {
        const fanotify_response response{descriptor, FAN_ALLOW};
        (void)!::write(watch, &response, sizeof response);
        ::close(descriptor);
    };
    for (int round = 0; round < 2000 && (held >= 0 || !tried); ++round) {
        pollfd ready{watch, POLLIN, 0};
        if (::poll(&ready, 1, 10) > 0) {
            alignas(fanotify_event_metadata) char buffer[4096];
            const ssize_t got = ::read(watch, buffer, sizeof buffer);
            auto* event = reinterpret_cast<fanotify_event_metadata*>(buffer);
            for (ssize_t left = got; got > 0 && FAN_EVENT_OK(event, left); event = FAN_EVENT_NEXT(event, left)) {
                char name[4096];
                const std::string link = "/proc/self/fd/" + std::to_string(event->fd);
                const ssize_t length = ::readlink(link.c_str(), name, sizeof name);
                const std::string opened(name, length > 0 ? static_cast<std::size_t>(length) : 0);
                if (held >= 0 || tried || event->pid != opener || !opened.ends_with(".tmp") || ::pipe(result) != 0) {
                    answer(event->fd);
                    continue;
                }
                held = event->fd;
                other.emplace([&] {
                    ::alarm(20);
                    const bool unprivileged =
                        ::setgroups(0, nullptr) == 0 && ::setgid(NoGroup) == 0 && ::setuid(Nobody) == 0;
                    const int descriptor = unprivileged ? ::open(opened.c_str(), O_RDONLY | O_CLOEXEC) : -1;
                    const char* text = descriptor >= 0 ? "opened"
                                       : unprivileged  ? std::strerror(errno)
                                                       : "cannot become nobody";
                    (void)!::write(result[1], text, std::strlen(text));
                    return 0;
                });
                ::close(result[1]);
            }
        }
        if (other && other->Ended()) {
            char text[256];
            const ssize_t length = ::read(result[0], text, sizeof text);
            tried.emplace(text, length > 0 ? static_cast<std::size_t>(length) : 0);
            ::close(result[0]);
            answer(held);
            held = -1;
            other.reset();
        }
    }
    ::close(watch);  // lets every open that waits go on
    return tried.value_or("no new file opened in the folder");
}

}  // namespace tests
