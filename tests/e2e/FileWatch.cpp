#include "tests/e2e/FileWatch.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <sys/inotify.h>
#include <unistd.h>

namespace e2e {

FileWatch::FileWatch(const std::filesystem::path& directory)
{
    fd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    constexpr std::uint32_t events = IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_TO;
    if (fd_ < 0 || ::inotify_add_watch(fd_, directory.c_str(), events) < 0)
        throw std::runtime_error("cannot watch " + directory.string() + ": " + std::strerror(errno));
}

FileWatch::~FileWatch()
{
    ::close(fd_);
}

void FileWatch::TakeEvents()
{
    alignas(inotify_event) char buffer[4096];
    for (;;) {
        const auto got = ::read(fd_, buffer, sizeof buffer);
        if (got <= 0)
            return;
        for (ssize_t offset = 0; offset < got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + offset);
            if (event->len > 0) {
                const std::string name = event->name;
                if (event->mask & IN_MODIFY)
                    modified_.insert(name);
                // A file opened for writing and closed unchanged (a check that it may be written)
                // got no new content.
                const bool written = (event->mask & IN_CLOSE_WRITE) && modified_.erase(name) > 0;
                if ((event->mask & IN_CREATE) || written || (event->mask & IN_MOVED_TO))
                    events_.push_back(
                        {name, (event->mask & IN_CREATE) != 0, written || (event->mask & IN_MOVED_TO) != 0});
            }
            offset += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
}

int FileWatch::Replacements(const std::string& name)
{
    TakeEvents();
    int count = 0;
    for (const Event& event : events_)
        count += event.replaced && event.name == name ? 1 : 0;
    return count;
}

std::vector<std::string> FileWatch::Created()
{
    TakeEvents();
    std::vector<std::string> names;
    for (const Event& event : events_)
        if (event.created)
            names.push_back(event.name);
    return names;
}

}  // namespace e2e
