#pragma once

#include <X11/Xlib.h>
#include <filesystem>
#include <memory>
#include <string>

#include "ChildProcess.h"

namespace firstframe {

// A private X server (Xvfb) with a window manager (openbox) on it, for the length of one benchmark.
// Its display is put into DISPLAY, so that every program started afterwards shows its windows there.
// Both are ended when the session goes.
class XServerSession {
public:
    // Throws std::runtime_error when the server or the window manager does not come up in time.
    explicit XServerSession(const std::filesystem::path& log);
    ~XServerSession();
    XServerSession(const XServerSession&) = delete;
    XServerSession& operator=(const XServerSession&) = delete;

    Display* Connection() const { return display_.get(); }

private:
    // In this order, so that the connection closes before the server ends.
    std::unique_ptr<ChildProcess> server_;
    std::unique_ptr<ChildProcess> windowManager_;
    std::unique_ptr<Display, decltype(&XCloseDisplay)> display_{nullptr, &XCloseDisplay};
};

}  // namespace firstframe
