// What the program makes of bad bytes in either data file: the display it shows, or the error its
// message box names; and in every case both files keep their bytes, since a load only reads.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BadBytes.h"
#include "FormOnFiles.h"
#include "PositionBytes.h"
#include "RecordingWindow.h"
#include "TestFiles.h"
#include "app/Form1.h"
#include "platform/ProgramError.h"

namespace {

const std::vector<std::string> Entries = {"one", "two", "three", "four"};
const std::string GoodPosition = tests::PositionFile(960, 480);

class BadInputTest : public testing::TestWithParam<tests::BadBytes> {};

TEST_P(BadInputTest, ShowsWhatItReadOrNamesTheErrorAndWritesNothing)
{
    const tests::BadBytes& c = GetParam();
    tests::TestDirectory files;
    files.Write("nittei.txt", tests::GoodSchedule(Entries));
    files.Write("ichi.txt", GoodPosition);
    files.Write(c.file, c.bytes);
    const std::string goodBytes = c.file == std::string("ichi.txt") ? tests::GoodSchedule(Entries) : GoodPosition;
    tests::FormOnFiles program(files.Path());
    tests::RecordingWindow& window = program.window;

    // The load runs on the season's first day: the today line is the first field, the list holds
    // every field from the first.
    try {
        program.form.Form_Load();
        ASSERT_FALSE(c.error) << "the load went through";
        ASSERT_EQ(window.rows.size(), c.fields.size());
        for (std::size_t i = 0; i < c.fields.size(); ++i) {
            if (c.fields[i].text) {
                EXPECT_EQ(window.rows[i], *c.fields[i].text) << "field " << i;
            }
        }
        EXPECT_EQ(window.todayLine, window.rows.front());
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
    EXPECT_EQ(files.Read(c.file == std::string("ichi.txt") ? "nittei.txt" : "ichi.txt"), goodBytes);
    EXPECT_EQ(tests::TemporaryFiles(files.Path()), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Files, BadInputTest, testing::ValuesIn(tests::BadDataFiles(Entries, 960, 480, 480, 960)),
                         [](const testing::TestParamInfo<tests::BadBytes>& info) { return info.param.name; });

}  // namespace
