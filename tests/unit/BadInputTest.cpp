// What the program makes of bad bytes in either data file: the display it shows, or the error its
// message box names; and in every case both files keep their bytes, since a load only reads.

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "BadBytes.h"
#include "FormOnFiles.h"
#include "NumberedLines.h"
#include "RecordingWindow.h"
#include "TestFiles.h"
#include "app/Form1.h"
#include "platform/ProgramError.h"
#include "textfile/FieldScanner.h"


namespace {

constexpr const char* GoodSchedule = "a\r\nb\r\n";
constexpr const char* GoodPosition = "960\r\n480\r\n";

const std::string TenMegabytes(10 * 1024 * 1024, 'x');
const std::string TenMegabyteNumber(10 * 1024 * 1024, '9');

struct BadInput {
    const char* name;
    const char* file;  // the file that holds `bytes`; the other one is good
    std::string bytes;
    // What the user sees: the error that the message box names, or else the window's display and
    // place. The load runs on the season's first day, so the today line is the first entry.
    std::optional<platform::ErrorKind> error;
    std::string todayLine;
    size_t rows = 0;
    float top = 960, left = 480;
};

std::ostream& operator<<(std::ostream& out, const BadInput& c) { return out << c.name; }

BadInput Schedule(const char* name, std::string bytes, std::string todayLine, size_t rows)
{
    return {name, "nittei.txt", std::move(bytes), {}, std::move(todayLine), rows};
}

BadInput Position(const char* name, std::string bytes, float top, float left)
{
    return {name, "ichi.txt", std::move(bytes), {}, "a", 2, top, left};
}

BadInput Failing(const char* name, const char* file, std::string bytes, platform::ErrorKind error)
{
    return {name, file, std::move(bytes), error, {}, 0};
}

class BadInputTest : public testing::TestWithParam<BadInput> {};

TEST_P(BadInputTest, ShowsWhatItReadOrNamesTheErrorAndWritesNothing)
{
    const BadInput& c = GetParam();
    tests::TestDirectory files;
    files.Write("nittei.txt", GoodSchedule);
    files.Write("ichi.txt", GoodPosition);
    files.Write(c.file, c.bytes);
    tests::FormOnFiles program(files.Path());
    tests::RecordingWindow& window = program.window;

    try {
        program.form.Form_Load();
        ASSERT_FALSE(c.error) << "the load went through";
        EXPECT_EQ(window.todayLine, c.todayLine);
        EXPECT_EQ(window.rows.size(), c.rows);
        EXPECT_EQ(window.selected, 0);
        EXPECT_EQ(window.top, c.top);
        EXPECT_EQ(window.left, c.left);
    } catch (const platform::ProgramError& error) {
        ASSERT_TRUE(c.error) << error.what();
        EXPECT_EQ(error.Kind(), *c.error);
        EXPECT_EQ(error.File(), tests::FilePathOf(files.Path() / c.file));
        EXPECT_TRUE(window.calls.empty()) << "the window changed before the files were read";
    }

    EXPECT_EQ(files.Read(c.file), c.bytes);
    EXPECT_EQ(files.Read(c.file == std::string("ichi.txt") ? "nittei.txt" : "ichi.txt"),
              c.file == std::string("ichi.txt") ? GoodSchedule : GoodPosition);
    EXPECT_EQ(tests::TemporaryFiles(files.Path()), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadInputTest,
    testing::Values(
        Schedule("ScheduleOfBinaryGarbage", tests::BinaryGarbage(),
                 std::string("\x00\x01\x02\x03\x04\x05\x06\x07\x08", 9), 49),
        Schedule("ScheduleWithNulBytes", std::string("a\0b\r\n\0\r\nc\r\n", 11), std::string("a\0b", 3), 3),
        // A lead byte without its second byte does not take the line end with it.
        Schedule("ScheduleOfInvalidCp932", "\x82\r\n\xff\xfe\x80\r\n\x81", "\x82", 3),
        Schedule("ScheduleWithLoneCrs", "one\rtwo\rthree", "one", 3),
        Schedule("ScheduleWithLoneLfs", "one\ntwo\nthree\n", "one", 3),
        Schedule("ScheduleWithAMissingClosingQuote", "\"one, two\r\nthree\r\n", "one, two", 2),
        // An entry keeps what a control can show of it.
        Schedule("ScheduleOfATenMegabyteLine", TenMegabytes + "\r\nnext\r\n",
                 TenMegabytes.substr(0, platform::FieldScanner::KeptBytes), 2),
        Failing("ScheduleOfAHundredThousandLines", "nittei.txt", tests::NumberedLines(100000),
                platform::ErrorKind::TooManyEntries),
        Position("PositionOfBinaryGarbage", tests::BinaryGarbage(), 0, 0),
        Position("PositionWithNulBytes", std::string("4\0" "8\r\n960\r\n", 9), 4, 960),
        Position("PositionWithLoneCr", "480\r960", 480, 960),
        Position("PositionWithLoneLfs", "480\n960\n", 480, 960),
        Position("PositionWithAMissingClosingQuote", "\"480\r\n960\r\n", 480, 960),
        Position("PositionAbc", "abc\r\nabc\r\n", 0, 0),
        // Taken as it stands: the window system says whether it can place a window there.
        Position("Position1e30", "1e30\r\n480\r\n", 1e30f, 480),
        Position("PositionNan", "nan\r\nNaN\r\n", 0, 0),
        Position("PositionInfinities", "-inf\r\ninf\r\n", 0, 0),
        Position("PositionWithBlanksAround", "  480  \r\n  960  \r\n", 480, 960),
        Position("PositionWithAComma", "480,960\r\n", 480, 960),
        Position("PositionWithAThirdLine", "480\r\n960\r\n1440\r\n", 480, 960),
        Position("PositionOfATenMegabyteNumber", TenMegabyteNumber + "\r\n480\r\n",
                 std::numeric_limits<float>::infinity(), 480),
        Position("PositionOfAHundredThousandLines", tests::NumberedLines(100000), 0, 1),
        Failing("PositionOfOneLine", "ichi.txt", "480\r\n", platform::ErrorKind::InputPastEnd)),
    [](const testing::TestParamInfo<BadInput>& info) { return info.param.name; });

}  // namespace
