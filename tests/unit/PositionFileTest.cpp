/*
 * Follows the window's two edges between ichi.txt and the window: read from the file, saved to it,
 * and applied. The reading and saving tests work on real files in a TestDirectory made afresh for
 * each case, and the round trip runs a save and then a read on the same folder. The applying tests
 * touch no file and look at the calls that a RecordingWindow has noted. Throughout, the top comes
 * before the left, in the file as in the calls.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "placement/ApplyPosition.h"
#include "placement/ReadPosition.h"
#include "placement/SavePosition.h"
#include "platform/ProgramError.h"
#include "tests/support/CaseName.h"
#include "tests/support/CasePrinter.h"
#include "tests/support/EncodedSeasons.h"
#include "tests/support/FakeHost.h"
#include "tests/support/ProgramErrorMatcher.h"
#include "tests/support/RecordingWindow.h"
#include "tests/support/TestFiles.h"
#include "textfile/ByteFile.h"

namespace {

using tests::PrintTo;

// ReadPosition is given the folder and adds the file name itself; this builds the full path that
// its result and its errors are expected to carry.
platform::FilePath PositionFile(const tests::TestDirectory& directory)
{
    return tests::FilePathOf(directory.Path() / "ichi.txt");
}

struct ReadCase {
    const char* Name;
    std::string bytes;
    float top, left;
};

// A line end, a comma and a blank all part the two numbers, so 960,480 on one line gives the same
// pair as two lines. Text that is no number counts as 0 instead of failing, and whatever follows
// the second number is ignored.
const ReadCase ReadCases[] = {
    {"TwoLines", "960\r\n480\r\n", 960, 480},
    {"Negative", "600\r\n-150\r\n", 600, -150},
    {"NoLineEndAtTheEnd", "960\r\n480", 960, 480},
    {"Blanks", "  960  \r\n  480  \r\n", 960, 480},
    {"OneLineWithAComma", "960,480\r\n", 960, 480},
    {"OneLineWithABlank", "960 480\r\n", 960, 480},
    {"ThirdLineIsNotRead", "960\r\n480\r\ngarbage\r\n", 960, 480},
    {"NotANumberReadsAsZero", "abc\r\n480\r\n", 0, 480},
    {"Fraction", "0.5\r\n-0.1\r\n", 0.5f, -0.1f},
    // As an editor saves it with a mark.
    {"Utf8WithAMark", std::string("\xEF\xBB\xBF") + "960\r\n480\r\n", 960, 480},
    {"Utf16LittleEndian", tests::Utf16WithMark(u"960\r\n480", false), 960, 480},
    {"Utf16BigEndian", tests::Utf16WithMark(u"960\r\n480", true), 960, 480},
};

class ReadPositionTest : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadPositionTest, ReadsTheFirstTwoNumbers)
{
    const ReadCase& c = GetParam();
    tests::TestDirectory directory;
    directory.Write("ichi.txt", c.bytes);
    const placement::SavedPosition position = placement::ReadPosition(tests::FilePathOf(directory.Path()));
    EXPECT_EQ(position.SavedTop, c.top);
    EXPECT_EQ(position.SavedLeft, c.left);
    // The path travels with the numbers so that ApplyPosition can name the file when the window
    // refuses a value.
    EXPECT_EQ(position.File, PositionFile(directory));
}

INSTANTIATE_TEST_SUITE_P(Files, ReadPositionTest, testing::ValuesIn(ReadCases), tests::CaseName());

struct RefusalCase {
    const char* Name;
    std::string bytes;
    platform::ErrorKind error;
};

// A missing number is an error although an unreadable one is not: 960 alone ends before the left
// edge, whereas abc in the table above reads as 0.
const RefusalCase RefusalCases[] = {
    {"OneLine", "960\r\n", platform::ErrorKind::InputPastEnd},
    {"Empty", "", platform::ErrorKind::InputPastEnd},
};

class ReadPositionRefusalTest : public testing::TestWithParam<RefusalCase> {};

TEST_P(ReadPositionRefusalTest, FailsWithAnErrorThatNamesTheFile)
{
    const RefusalCase& c = GetParam();
    tests::TestDirectory directory;
    directory.Write("ichi.txt", c.bytes);
    EXPECT_THAT([&] { placement::ReadPosition(tests::FilePathOf(directory.Path())); },
                tests::Raises(tests::IsError(c.error, PositionFile(directory))));
}

INSTANTIATE_TEST_SUITE_P(Files, ReadPositionRefusalTest, testing::ValuesIn(RefusalCases), tests::CaseName());

struct PlaceCase {
    const char* Name;
    float place;
};

const PlaceCase PlaceCases[] = {
    {"Zero", 0.0f},
    {"Whole", 480.0f},
    {"Negative", -150.0f},
    {"SevenDigits", 1234567.0f},
    {"EightDigits", 12345678.0f},
    {"Half", 0.5f},
    {"NegativeTenth", -0.1f},
    {"NearTheLargest", 3.4e38f},
    {"TheLeastDenormal", std::numeric_limits<float>::denorm_min()},
};

class SavePositionTest : public testing::TestWithParam<PlaceCase> {};

// What the window reports is written and reads back as the very same value.
TEST_P(SavePositionTest, RoundTripsThePlace)
{
    tests::TestDirectory directory;
    tests::RecordingWindow window;
    const float place = GetParam().place;
    window.top = place;
    // The negated left sends both signs through the file and, except at zero, exposes edges
    // swapped in just one of the two directions. For zero it is -0, which compares equal to 0.
    window.left = -place;
    placement::SavePosition(window, tests::FixedDirectory(directory.Path()));
    const placement::SavedPosition position = placement::ReadPosition(tests::FilePathOf(directory.Path()));
    // Compared without a tolerance: even the least denormal must survive the trip through text
    // unchanged.
    EXPECT_EQ(position.SavedTop, place);
    EXPECT_EQ(position.SavedLeft, -place);
}

INSTANTIATE_TEST_SUITE_P(Values, SavePositionTest, testing::ValuesIn(PlaceCases), tests::CaseName());

TEST(SavePosition, ReplacesTheWholeFileWithTwoCrLfLines)
{
    tests::TestDirectory directory;
    // Longer than what the save writes, so that old text left behind the new lines would show.
    directory.Write("ichi.txt", "1\r\n2\r\nthird line\r\n");
    tests::RecordingWindow window;
    window.top = 600;
    window.left = -150;
    placement::SavePosition(window, tests::FixedDirectory(directory.Path()));
    EXPECT_EQ(directory.Read("ichi.txt"), "600\r\n-150\r\n");
    // The temporary file that a save goes through must be gone once it has succeeded.
    EXPECT_EQ(tests::TemporaryFiles(directory.Path()), std::vector<std::string>{});
}

// With no earlier ichi.txt in the folder, the save has nothing to replace and must still succeed.
TEST(SavePosition, CreatesAMissingFile)
{
    tests::TestDirectory directory;
    tests::RecordingWindow window;
    window.top = 960;
    window.left = 480;
    placement::SavePosition(window, tests::FixedDirectory(directory.Path()));
    EXPECT_EQ(directory.Read("ichi.txt"), "960\r\n480\r\n");
}

// The save's temporary names are drawn from the system's random source, so that no one can take
// them beforehand: a source that gives the same number again, or none, makes them foreseeable.
TEST(SavePosition, TemporaryNamesAreDrawnFromTheSystemsRandomSource)
{
    // The set drops repeats, so it reaches 16 only if all draws differ; a source stuck on one
    // number would leave it at 1. With 64 random bits, a chance repeat among the 120 pairs is
    // practically impossible.
    std::set<std::uint64_t> drawn;
    for (int draw = 0; draw < 16; ++draw)
        drawn.insert(textfile::RandomNumber());
    EXPECT_EQ(drawn.size(), 16u);
}

TEST(ApplyPosition, SetsTopThenLeftAsTheyStand)
{
    tests::RecordingWindow window;
    placement::ApplyPosition({960, -480, platform::FilePath("ichi.txt")}, window);
    EXPECT_EQ(window.top, 960);
    EXPECT_EQ(window.left, -480);
    // The reach step comes last, once both edges are set, so that it works on the finished place.
    EXPECT_EQ(window.calls, (std::vector<std::string>{"top", "left", "reach"}));
}

// The count includes the refused call itself: 1 means that the left was not tried after the top
// was refused, 2 that the top was set and the reach step left out.
struct EdgeCase {
    const char* Name;
    bool refuseTop;
    const char* says;
    std::size_t callsMade;
};

const EdgeCase EdgeCases[] = {
    {"TheTop", true, "Top edge: 1e+30 twips", 1},
    {"TheLeft", false, "Left edge: -2e+30 twips", 2},
};

class ApplyPositionRefusalTest : public testing::TestWithParam<EdgeCase> {};

TEST_P(ApplyPositionRefusalTest, ARefusedValueStopsWithAnErrorThatNamesTheFileTheEdgeAndItsValue)
{
    const EdgeCase& c = GetParam();
    tests::RecordingWindow window;
    window.refuseTop = c.refuseTop;
    window.refuseLeft = !c.refuseTop;
    // Nothing is opened under this path; it is passed along to be named in the error.
    const platform::FilePath file("/somewhere/ichi.txt");
    EXPECT_THAT(
        [&] {
            // The two values differ, so a message that paired an edge with the other one's value
            // would fail the match.
            placement::ApplyPosition({1e30f, -2e30f, file}, window);
        },
        tests::Raises(
            testing::AllOf(tests::IsError(platform::ErrorKind::PositionRefused, file), tests::SaysInEnglish(c.says))));
    // Two calls for a refused left also show that the top already set is not put back.
    EXPECT_EQ(window.calls.size(), c.callsMade);
}

INSTANTIATE_TEST_SUITE_P(Edges, ApplyPositionRefusalTest, testing::ValuesIn(EdgeCases), tests::CaseName());

}  // namespace
