#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/e2e/ChildProcess.h"

namespace e2e {

// How a test starts the program: the one seam between the cases and the build under test. The
// native launcher runs the Linux build; another launcher (Wine for the Windows build) runs the
// same cases against its build by implementing these three operations.
struct LaunchRequest {
    std::filesystem::path directory;         // where Install put the program, beside its files
    Environment environment;                 // the program's whole environment (display, clock, zone)
    std::vector<std::string> commandPrefix;  // run in front of the program, such as {"setpriv", "--reuid=nobody", ...}
    std::filesystem::path output;            // the program's stdout and stderr
};

// How another program holds a file open: sharing reading, writing and deleting, and letting go a
// moment after a save's temporary file appears, as a scanner or an indexer does; sharing nothing
// and letting go 1.2 s after it opened the file, as a sync client does; or sharing nothing and
// holding on.
enum class FileHold { SharedForAMoment, ExclusiveForASecond, Exclusive };

class Launcher {
public:
    virtual ~Launcher() = default;
    // A short name for messages, such as "native".
    virtual std::string Name() const = 0;
    // Puts the program (and whatever it needs beside it) into an empty directory.
    virtual void Install(const std::filesystem::path& directory) const = 0;
    // Starts the installed program; ending the returned process ends the program.
    virtual ChildProcess Start(const LaunchRequest& request) const = 0;
    // Where the window manager's frame stands relative to the frame that the program places and
    // reports (see Desktop::SetFrameShift); nothing where the window manager's frame is the window's.
    virtual std::pair<int, int> FrameShift() const { return {0, 0}; }
    // Whether the window manager brings back onto the screen a window that the program opens partly
    // off it, as openbox does with a place that Wine gives as the program's rather than the user's.
    virtual bool KeepsWindowsOnScreen() const { return false; }
    // The title and text of the message box titled `title`, read from the box itself, where a box
    // copies nothing to the clipboard at Ctrl+C, as Wine's; nothing where it copies them (the Session
    // then reads the clipboard). `workDirectory` takes whatever the reading leaves.
    virtual std::optional<std::string> ReadMessageBox(const std::string& title,
                                                      const std::filesystem::path& workDirectory) const
    {
        (void)title, (void)workDirectory;
        return std::nullopt;
    }
    // Whether the program can run as another user than the tests' (see AsOrdinaryUser). Wine runs
    // programs only as the owner of its prefix.
    virtual bool RunsAsAnotherUser() const { return true; }
    // Starts another program of the program's own system that holds the file `name` in `directory`
    // open as `hold` says (tests/wine/HoldFile.cpp); nothing where no program can keep others from
    // a file, as on Linux.
    virtual std::optional<ChildProcess> StartFileHolder(const std::filesystem::path& directory, const std::string& name,
                                                        FileHold hold, const std::filesystem::path& output) const
    {
        (void)directory, (void)name, (void)hold, (void)output;
        return std::nullopt;
    }
};

// The launcher that the environment chooses: BRIMSEL_E2E_LAUNCHER (default "native") names it,
// BRIMSEL_E2E_PROGRAM gives the program to test (default: the Linux build of this tree).
std::unique_ptr<Launcher> LauncherFromEnvironment();

}  // namespace e2e
