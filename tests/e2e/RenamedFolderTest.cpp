// The program's folder renamed while the window is open, and a copy of its files put at the old
// name: a close and a double-click of the today line work in the renamed folder, and the copy at
// the old name stays as it was, byte for byte.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "tests/e2e/CodeStrip.h"
#include "tests/e2e/ProgramFiles.h"
#include "tests/e2e/ProgramTest.h"
#include "tests/e2e/SeasonDays.h"
#include "tests/e2e/WindowReading.h"
#include "tests/support/CaseName.h"
#include "tests/support/CasePrinter.h"

namespace e2e {
namespace {

using tests::PrintTo;

namespace fs = std::filesystem;

// Written by hand: the program's own rewrite of the same place differs in its bytes.
constexpr const char* HandWritten = " 1500 , 3000\r\n";
// The renamed folder's schedule after the rename: its entries' numbers stand this far on, so that
// the today line tells which schedule a load read.
constexpr int Shift = 300;

// The names of the files that `after` adds, drops or holds with other bytes than `before`.
std::vector<std::string> Changed(const std::map<std::string, std::string>& before,
                                 const std::map<std::string, std::string>& after)
{
    std::vector<std::string> names;
    for (const auto& [name, bytes] : after)
        if (const auto old = before.find(name); old == before.end() || old->second != bytes)
            names.push_back(name);
    for (const auto& [name, bytes] : before)
        if (!after.contains(name))
            names.push_back(name);
    return names;
}

std::string ShiftedSchedule(int count)
{
    std::string text;
    for (int entry = 0; entry < count; ++entry)
        text += CodeStrip(entry + Shift) + "\r\n";
    return text;
}

enum class Action { Close, Refresh };

struct RenamedFolder {
    const char* Name;
    Action Act;
};

const RenamedFolder RenamedFolders[] = {
    {"CloseSavesIntoTheRenamedFolder", Action::Close},
    {"DoubleClickLoadsFromTheRenamedFolder", Action::Refresh},
};

class RenamedFolderTest : public ProgramTest, public ::testing::WithParamInterface<RenamedFolder> {};

TEST_P(RenamedFolderTest, TheCopyAtTheOldNameStaysUntouched)
{
    if (ProgramLauncher().Name() == "wine")
        GTEST_SKIP() << "under Wine GetModuleFileNameW keeps the name that the program started with, so a "
                        "renamed folder cannot be followed there";
    const RenamedFolder& c = GetParam();
    Files().Write("nittei.txt", CodedSchedule(183));
    Files().Write("ichi.txt", HandWritten);
    Program().Start({layout::May1, {}, {}});
    const WindowId window = MainWindow();
    const std::optional<int> today = ReadTodayLine(Look(window));
    ASSERT_TRUE(today) << "expected the today line to show an entry";

    const fs::path renamed = Files().Root() / "renamed";
    fs::rename(Files().ProgramDirectory(), renamed);
    fs::copy(renamed, Files().ProgramDirectory());
    std::ofstream(renamed / "nittei.txt", std::ios::binary | std::ios::trunc) << ShiftedSchedule(183);
    const std::map<std::string, std::string> copy = Files().Snapshot();

    if (c.Act == Action::Refresh) {
        Screen().DoubleClick(window, layout::TodayLineBlankEnd.X, layout::TodayLineBlankEnd.Y);
        std::optional<int> shown;
        EXPECT_TRUE(Screen().WaitUntil(
            [&] {
                shown = ReadTodayLine(Screen().Grab(window));
                return shown == *today + Shift && FileBytes(renamed / "ichi.txt") == PositionFile(1500, 3000);
            },
            Session::Timeout))
            << "expected the today line to show entry " << *today + Shift << " of the renamed folder's schedule and "
            << "its ichi.txt rewritten within 15 s; the today line shows "
            << (shown ? std::to_string(*shown) : "no entry") << " and ichi.txt holds \""
            << FileBytes(renamed / "ichi.txt") << "\"";
    }
    CloseAndExpectExit(window);
    EXPECT_EQ(FileBytes(renamed / "ichi.txt"), PositionFile(1500, 3000)) << "expected the place in the renamed folder";
    EXPECT_EQ(tests::TemporaryFiles(renamed), std::vector<std::string>{});
    EXPECT_EQ(Changed(copy, Files().Snapshot()), std::vector<std::string>{})
        << "expected the copy at the old name untouched";
}

INSTANTIATE_TEST_SUITE_P(Cases, RenamedFolderTest, testing::ValuesIn(RenamedFolders), tests::CaseName());

}  // namespace
}  // namespace e2e
