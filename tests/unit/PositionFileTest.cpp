#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "FakeHost.h"
#include "ProgramErrorMatcher.h"
#include "RecordingWindow.h"
#include "TestFiles.h"
#include "placement/ApplyPosition.h"
#include "placement/ReadPosition.h"
#include "placement/SavePosition.h"
#include "platform/ProgramError.h"
#include "textfile/ByteFile.h"

namespace {

struct ReadCase {
    const char* name;
    std::string bytes;
    float top, left;
    std::optional<platform::ErrorKind> error;
};

std::ostream& operator<<(std::ostream& out, const ReadCase& c)
{
    return out << c.name;
}

class ReadPositionTest : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadPositionTest, ReadsTheFirstTwoNumbers)
{
    const ReadCase& c = GetParam();
    tests::TestDirectory directory;
    directory.Write("ichi.txt", c.bytes);
    try {
        const placement::SavedPosition position = placement::ReadPosition(tests::FilePathOf(directory.Path()));
        EXPECT_FALSE(c.error) << "no error";
        EXPECT_EQ(position.SavedTop, c.top);
        EXPECT_EQ(position.SavedLeft, c.left);
        EXPECT_EQ(position.File, tests::FilePathOf(directory.Path() / "ichi.txt"));
    } catch (const platform::ProgramError& error) {
        ASSERT_TRUE(c.error) << error.what();
        EXPECT_EQ(error.Kind(), *c.error);
        EXPECT_EQ(error.File(), tests::FilePathOf(directory.Path() / "ichi.txt"));
    }
}

INSTANTIATE_TEST_SUITE_P(Files, ReadPositionTest,
                         testing::Values(ReadCase{"TwoLines", "960\r\n480\r\n", 960, 480, {}},
                                         ReadCase{"Negative", "600\r\n-150\r\n", 600, -150, {}},
                                         ReadCase{"NoLineEndAtTheEnd", "960\r\n480", 960, 480, {}},
                                         ReadCase{"Blanks", "  960  \r\n  480  \r\n", 960, 480, {}},
                                         ReadCase{"OneLineWithAComma", "960,480\r\n", 960, 480, {}},
                                         ReadCase{"OneLineWithABlank", "960 480\r\n", 960, 480, {}},
                                         ReadCase{"ThirdLineIsNotRead", "960\r\n480\r\ngarbage\r\n", 960, 480, {}},
                                         ReadCase{"NotANumberReadsAsZero", "abc\r\n480\r\n", 0, 480, {}},
                                         ReadCase{"Fraction", "0.5\r\n-0.1\r\n", 0.5f, -0.1f, {}},
                                         // As an editor saves it with a mark.
                                         ReadCase{"Utf8WithAMark",
                                                  "\xEF\xBB\xBF"
                                                  "960\r\n480\r\n",
                                                  960,
                                                  480,
                                                  {}},
                                         ReadCase{"Utf16LittleEndian",
                                                  std::string("\xFF\xFE"
                                                              "9\0"
                                                              "6\0"
                                                              "0\0\r\0\n\0"
                                                              "4\0"
                                                              "8\0"
                                                              "0\0",
                                                              18),
                                                  960,
                                                  480,
                                                  {}},
                                         ReadCase{"Utf16BigEndian",
                                                  std::string("\xFE\xFF\0"
                                                              "9\0"
                                                              "6\0"
                                                              "0\0\r\0\n\0"
                                                              "4\0"
                                                              "8\0"
                                                              "0",
                                                              18),
                                                  960,
                                                  480,
                                                  {}},
                                         ReadCase{"OneLine", "960\r\n", 0, 0, platform::ErrorKind::InputPastEnd},
                                         ReadCase{"Empty", "", 0, 0, platform::ErrorKind::InputPastEnd}),
                         [](const testing::TestParamInfo<ReadCase>& info) { return info.param.name; });

class SavePositionTest : public testing::TestWithParam<float> {};

// What the window reports is written and reads back as the very same value.
TEST_P(SavePositionTest, RoundTripsThePlace)
{
    tests::TestDirectory directory;
    tests::RecordingWindow window;
    window.top = GetParam();
    window.left = -GetParam();
    placement::SavePosition(window, tests::FixedDirectory(directory.Path()));
    const placement::SavedPosition position = placement::ReadPosition(tests::FilePathOf(directory.Path()));
    EXPECT_EQ(position.SavedTop, GetParam());
    EXPECT_EQ(position.SavedLeft, -GetParam());
}

INSTANTIATE_TEST_SUITE_P(Values, SavePositionTest,
                         testing::Values(0.0f, 480.0f, -150.0f, 1234567.0f, 12345678.0f, 0.5f, -0.1f, 3.4e38f,
                                         std::numeric_limits<float>::denorm_min()));

TEST(SavePosition, ReplacesTheWholeFileWithTwoCrLfLines)
{
    tests::TestDirectory directory;
    directory.Write("ichi.txt", "1\r\n2\r\nthird line\r\n");
    tests::RecordingWindow window;
    window.top = 600;
    window.left = -150;
    placement::SavePosition(window, tests::FixedDirectory(directory.Path()));
    EXPECT_EQ(directory.Read("ichi.txt"), "600\r\n-150\r\n");
    EXPECT_EQ(tests::TemporaryFiles(directory.Path()), std::vector<std::string>{});
}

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
    EXPECT_EQ(window.calls, (std::vector<std::string>{"top", "left", "reach"}));
}

TEST(ApplyPosition, ARefusedValueStopsWithAnErrorThatNamesTheFileTheEdgeAndItsValue)
{
    struct RefusalCase {
        const char* name;
        bool refuseTop;
        const char* says;
        std::size_t callsMade;
    };
    const RefusalCase cases[] = {
        {"TheTop", true, "Top edge: 1e+30 twips", 1},
        {"TheLeft", false, "Left edge: -2e+30 twips", 2},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        tests::RecordingWindow window;
        window.refuseTop = c.refuseTop;
        window.refuseLeft = !c.refuseTop;
        const platform::FilePath file("/somewhere/ichi.txt");
        EXPECT_THAT(
            [&] {
                placement::ApplyPosition({1e30f, -2e30f, file}, window);
            },
            tests::Raises(testing::AllOf(tests::IsError(platform::ErrorKind::PositionRefused, file),
                                         tests::SaysInEnglish(c.says))));
        EXPECT_EQ(window.calls.size(), c.callsMade);
    }
}

}  // namespace
