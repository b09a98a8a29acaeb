#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "tests/e2e/ChildProcess.h"

namespace e2e {

// An X server of the test's own (Xvfb on the first free display number, which it picks itself)
// with a window manager (openbox) on it, so that windows get frames, places and focus as on a
// desktop. Both end with it.
class VirtualDisplay {
public:
    // Logs and the window manager's settings go to `workDirectory`.
    explicit VirtualDisplay(const std::filesystem::path& workDirectory);

    const std::string& Name() const { return name_; }  // such as ":3"

    static constexpr int Width = 1024;
    static constexpr int Height = 768;

private:
    std::string name_;
    std::unique_ptr<ChildProcess> server_;
    std::unique_ptr<ChildProcess> windowManager_;
};

}  // namespace e2e
