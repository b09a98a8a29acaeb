// The program on Wayland itself (QT_QPA_PLATFORM=wayland), under weston's headless backend: no
// program learns there where its window stands, so the end of a session keeps ichi.txt as it was.

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "tests/e2e/ProgramFiles.h"
#include "tests/e2e/ProgramTest.h"
#include "tests/e2e/SeasonDays.h"
#include "tests/support/CaseName.h"
#include "tests/support/CasePrinter.h"

namespace e2e {
namespace {

using tests::PrintTo;

namespace fs = std::filesystem;

constexpr const char* SocketName = "brimsel-wayland";

struct SessionEnd {
    const char* Name;
    int Signal;
};

const SessionEnd SessionEnds[] = {
    {"Sigterm", SIGTERM},
    {"Sighup", SIGHUP},
};

class WaylandTest : public ProgramTest, public ::testing::WithParamInterface<SessionEnd> {
protected:
    void SetUp() override
    {
        if (ProgramLauncher().Name() != "native")
            GTEST_SKIP() << "Wayland is the Linux build's";
        std::error_code missing;
        if (!fs::exists("/usr/bin/weston", missing))
            GTEST_SKIP() << "weston is not installed (Debian: weston)";
        const fs::path log = Files().WorkDirectory() / "weston.log";
        compositor_.emplace(std::vector<std::string>{"weston", "--backend=headless-backend.so", "--no-config",
                                                     "--idle-time=0", std::string("--socket=") + SocketName},
                            ChildProcess::Options{{{"PATH", EnvironmentValue("PATH", "/usr/bin:/bin")},
                                                   {"HOME", Files().Home().string()},
                                                   {"XDG_RUNTIME_DIR", Files().Runtime().string()}},
                                                  {},
                                                  log,
                                                  -1});
        const fs::path socket = Files().Runtime() / SocketName;
        if (!Screen().WaitUntil([&] { return fs::exists(socket) || compositor_->HasExited(); }, Session::Timeout) ||
            compositor_->HasExited())
            GTEST_SKIP() << "weston's headless backend does not start here; weston.log says:\n" << FileBytes(log);
    }

    std::optional<ChildProcess> compositor_;
};

TEST_P(WaylandTest, TheEndOfASessionKeepsThePositionFileByteForByte)
{
    Files().Write("nittei.txt", CodedSchedule(183));
    const std::string position = PositionFile(1500, 3000);
    Files().Write("ichi.txt", position);
    // The protocol's trace tells when the window has shown: a buffer attached after its first configure.
    Program().Start({layout::May1,
                     {},
                     {{"DISPLAY", ""},
                      {"QT_QPA_PLATFORM", "wayland"},
                      {"WAYLAND_DISPLAY", SocketName},
                      {"WAYLAND_DEBUG", "client"}}});
    const fs::path trace = Files().WorkDirectory() / "program.log";
    const bool shown = Screen().WaitUntil(
        [&] {
            const std::string text = FileBytes(trace);
            const std::size_t configured = text.find(".ack_configure(");
            return configured != std::string::npos && text.find(".attach(wl_buffer@", configured) != std::string::npos;
        },
        Session::Timeout);
    ASSERT_TRUE(shown) << "expected the window to show on weston; the program's log is in program.log";

    Program().SendSignal(GetParam().Signal);
    EXPECT_EQ(Program().WaitForExit(), 0) << "expected exit status 0 after " << GetParam().Name;
    EXPECT_EQ(Program().Writes().Replacements("ichi.txt"), 1) << "expected the close to save once";
    EXPECT_EQ(Files().Read("ichi.txt"), position) << "expected ichi.txt as it was, byte for byte";
}

INSTANTIATE_TEST_SUITE_P(Cases, WaylandTest, testing::ValuesIn(SessionEnds), tests::CaseName());

}  // namespace
}  // namespace e2e
