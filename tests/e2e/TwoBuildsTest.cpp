// The Linux and the Windows build in one folder, sharing its ichi.txt: one copy's save is held in
// progress while the other copy closes and saves. Neither copy takes the other's temporary file for
// a leftover, whichever is the slow one: both saves succeed, the later one's place stays, and no
// temporary file is left.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/e2e/NativeLauncher.h"
#include "tests/e2e/ProgramFiles.h"
#include "tests/e2e/SeasonDays.h"
#include "tests/e2e/Session.h"
#include "tests/e2e/WindowReading.h"
#include "tests/e2e/WineLauncher.h"
#include "tests/support/CaseName.h"
#include "tests/support/CasePrinter.h"

namespace e2e {
namespace {

using tests::PrintTo;

namespace fs = std::filesystem;

enum class Build { Linux, Windows };

struct SlowSave {
    const char* Name;
    Build Slowed;
};

const SlowSave SlowSaves[] = {
    {"LinuxCopySlowed", Build::Linux},
    {"WindowsCopySlowed", Build::Windows},
};

// Each copy opens where ichi.txt says at its start, so that the file tells whose save it holds.
constexpr int WindowsTop = 1500, WindowsLeft = 3000;
constexpr int LinuxTop = 3000, LinuxLeft = 6000;

class TwoBuildsInOneFolderTest : public ::testing::TestWithParam<SlowSave> {
protected:
    void TearDown() override
    {
        if (!HasFailure())
            return;
        session_.KeepEvidence(std::string("TwoBuildsInOneFolderTest.") + GetParam().Name);
        std::cerr << "The test's files, logs and grabs are kept in " << session_.Files().Root() << '\n';
    }

    // The first main window of the program that `accept` takes, once it has painted its frames
    // and its list.
    WindowId PaintedMainWindow(const std::function<bool(WindowId)>& accept)
    {
        Desktop& screen = session_.Screen();
        const auto window = screen.WaitForWindow(
            [&](WindowId candidate) {
                return accept(candidate) && screen.Title(candidate) == Session::Title && !screen.IsDialog(candidate);
            },
            Session::Timeout);
        if (!window)
            throw std::runtime_error("expected a main window of the program within 15 s; none showed");
        const bool painted = screen.WaitUntil(
            [&] {
                const Image client = screen.Grab(*window);
                return FormPainted(client) &&
                       client.At(layout::List.X + 160, layout::List.Y + 50) == layout::ListBackground;
            },
            Session::Timeout);
        if (!painted)
            throw std::runtime_error("expected the window to show its frames and its list within 15 s");
        return *window;
    }

    NativeLauncher linux_{BRIMSEL_E2E_NATIVE_PROGRAM};
    WineLauncher windows_{BRIMSEL_E2E_WINDOWS_PROGRAM, BRIMSEL_E2E_WINE_PREFIX, BRIMSEL_E2E_WINDOWS_FILE_HOLDER,
                          BRIMSEL_E2E_WINDOWS_BOX_READER};
    Session session_{linux_};
};

TEST_P(TwoBuildsInOneFolderTest, ACloseDuringTheOtherCopysSaveLeavesThatSaveAlone)
{
    const bool linuxSlowed = GetParam().Slowed == Build::Linux;
    Sandbox& files = session_.Files();
    const fs::path gate = files.WorkDirectory() / "gate";
    const StartOptions plain{layout::May1, {}, {}};
    const StartOptions slowed{layout::May1,
                              {},
                              {{"LD_PRELOAD", std::string(FakeTimeLibrary) + " " + BRIMSEL_E2E_SYNC_GATE},
                               {"BRIMSEL_SYNC_GATE", gate.string()}}};

    windows_.Install(files.ProgramDirectory());
    files.Write("nittei.txt", CodedSchedule(183));
    files.Write("ichi.txt", PositionFile(WindowsTop, WindowsLeft));
    ChildProcess windowsCopy = session_.StartBeside(windows_, linuxSlowed ? plain : slowed, "windows-program.log");
    const WindowId windowsWindow = PaintedMainWindow([](WindowId) { return true; });
    files.Write("ichi.txt", PositionFile(LinuxTop, LinuxLeft));
    session_.Start(linuxSlowed ? slowed : plain);
    const WindowId linuxWindow = PaintedMainWindow([&](WindowId candidate) { return candidate != windowsWindow; });

    // The slowed copy closes first and stops at its flush, its temporary file written and locked.
    session_.Screen().Close(linuxSlowed ? linuxWindow : windowsWindow);
    const fs::path waiting = gate.string() + ".waiting";
    ASSERT_TRUE(session_.Screen().WaitUntil([&] { return fs::exists(waiting); }, Session::Timeout))
        << "expected the slowed copy's save to reach its flush within 15 s";
    const std::vector<std::string> held = tests::TemporaryFiles(files.ProgramDirectory());
    ASSERT_EQ(held.size(), 1u) << "expected the slowed save's temporary file beside ichi.txt";

    session_.Screen().Close(linuxSlowed ? windowsWindow : linuxWindow);
    const std::optional<int> otherStatus =
        linuxSlowed ? windowsCopy.WaitForExit(Session::Timeout) : std::optional<int>(session_.WaitForExit());
    EXPECT_EQ(otherStatus, 0) << "expected the other copy to save and exit with status 0";
    EXPECT_EQ(tests::TemporaryFiles(files.ProgramDirectory()), held)
        << "expected the slowed save's temporary file to stay";
    EXPECT_EQ(files.Read("ichi.txt"),
              linuxSlowed ? PositionFile(WindowsTop, WindowsLeft) : PositionFile(LinuxTop, LinuxLeft))
        << "expected the other copy's place";

    std::ofstream{gate};
    const std::optional<int> slowedStatus =
        linuxSlowed ? std::optional<int>(session_.WaitForExit()) : windowsCopy.WaitForExit(Session::Timeout);
    EXPECT_EQ(slowedStatus, 0) << "expected the slowed copy's save to succeed and the copy to exit with status 0";
    EXPECT_EQ(files.Read("ichi.txt"),
              linuxSlowed ? PositionFile(LinuxTop, LinuxLeft) : PositionFile(WindowsTop, WindowsLeft))
        << "expected the slowed copy's place, saved last";
    EXPECT_EQ(tests::TemporaryFiles(files.ProgramDirectory()), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Cases, TwoBuildsInOneFolderTest, testing::ValuesIn(SlowSaves), tests::CaseName());

}  // namespace
}  // namespace e2e
