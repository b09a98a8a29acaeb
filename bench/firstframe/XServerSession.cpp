#include "XServerSession.h"

#include <X11/Xatom.h>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <thread>
#include <unistd.h>

namespace firstframe {

namespace {

constexpr auto StartLimit = std::chrono::seconds(10);
constexpr auto StopGrace = std::chrono::seconds(2);

// Xvfb writes its display number, once it accepts connections, to the descriptor it was given.
std::string ReadDisplayNumber(int descriptor, const ChildProcess& server)
{
    std::string number;
    const auto deadline = std::chrono::steady_clock::now() + StartLimit;
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd ready{descriptor, POLLIN, 0};
        if (::poll(&ready, 1, 100) <= 0)
            continue;
        char c = 0;
        const ssize_t got = ::read(descriptor, &c, 1);
        if (got <= 0 || c == '\n')
            break;
        number.push_back(c);
    }
    if (number.empty())
        throw std::runtime_error("Xvfb (process " + std::to_string(server.Pid()) +
                                 ") gave no display within 10 s");
    return number;
}

bool WindowManagerRuns(Display* display)
{
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW,
                                          &type, &format, &count, &after, &data);
    const bool found = status == Success && type == XA_WINDOW && count == 1;
    if (data)
        XFree(data);
    return found;
}

}  // namespace

XServerSession::XServerSession(const std::filesystem::path& log)
{
    int displayPipe[2];
    if (::pipe(displayPipe) != 0)
        throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
    // Only the server is to keep the write end: later children must not hold it open.
    ::fcntl(displayPipe[0], F_SETFD, FD_CLOEXEC);
    try {
        server_ = std::make_unique<ChildProcess>(
            std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(displayPipe[1]), "-screen", "0",
                                     "1280x1024x24", "-nolisten", "tcp", "-br", "-noreset"},
            std::filesystem::current_path(), log);
    } catch (...) {
        ::close(displayPipe[0]);
        ::close(displayPipe[1]);
        throw;
    }
    ::close(displayPipe[1]);
    std::string display = ":";
    try {
        display += ReadDisplayNumber(displayPipe[0], *server_);
    } catch (...) {
        ::close(displayPipe[0]);
        throw;
    }
    ::close(displayPipe[0]);

    ::setenv("DISPLAY", display.c_str(), 1);
    display_.reset(XOpenDisplay(display.c_str()));
    if (!display_)
        throw std::runtime_error("Cannot connect to Xvfb at " + display);

    windowManager_ = std::make_unique<ChildProcess>(std::vector<std::string>{"openbox", "--sm-disable"},
                                                    std::filesystem::current_path(), log);
    const auto deadline = std::chrono::steady_clock::now() + StartLimit;
    while (!WindowManagerRuns(display_.get())) {
        if (windowManager_->Poll() || std::chrono::steady_clock::now() >= deadline)
            throw std::runtime_error("openbox did not come up on " + display + " within 10 s");
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

XServerSession::~XServerSession()
{
    display_.reset();
    if (windowManager_)
        windowManager_->Stop(StopGrace);
    if (server_)
        server_->Stop(StopGrace);
}

}  // namespace firstframe
