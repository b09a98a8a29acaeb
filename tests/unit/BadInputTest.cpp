// What the program makes of bad bytes in either data file: the display it shows, or the error its
// message box names; and in every case both files keep their bytes, since a load only reads.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/Form1.h"
#include "platform/ProgramError.h"
#include "tests/support/BadBytes.h"
#include "tests/support/CaseName.h"
#include "tests/support/FormOnFiles.h"
#include "tests/support/PositionBytes.h"
#include "tests/support/ProgramErrorMatcher.h"
#include "tests/support/RecordingWindow.h"
#include "tests/support/TestFiles.h"

namespace {

const std::vector<std::string> Entries = {"one", "two", "three", "four"};
const std::string GoodPosition = tests::PositionFile(960, 480);

// The bad data files that a load reads, or else those that it refuses.
std::vector<tests::BadBytes> BadFiles(bool refused)
{
    std::vector<tests::BadBytes> files;
    for (tests::BadBytes& c : tests::BadDataFiles(Entries, 960, 480, 480, 960)) {
        if (c.error.has_value() == refused)
            files.push_back(std::move(c));
    }
    return files;
}

// The data files, the good one beside the bad one of the case.
class BadInput {
public:
    explicit BadInput(const tests::BadBytes& c) : case_(c)
    {
        files_.Write("nittei.txt", tests::GoodSchedule(Entries));
        files_.Write("ichi.txt", GoodPosition);
        files_.Write(c.file, c.bytes);
    }

    const tests::TestDirectory& Files() const { return files_; }

    // Both files as they stood before the load, and no temporary file beside them.
    void ExpectUntouched() const
    {
        const bool position = case_.file == std::string("ichi.txt");
        EXPECT_EQ(files_.Read(case_.file), case_.bytes);
        EXPECT_EQ(files_.Read(position ? "nittei.txt" : "ichi.txt"),
                  position ? tests::GoodSchedule(Entries) : GoodPosition);
        EXPECT_EQ(tests::TemporaryFiles(files_.Path()), std::vector<std::string>{});
    }

private:
    const tests::BadBytes& case_;
    tests::TestDirectory files_;
};

class BadInputTest : public testing::TestWithParam<tests::BadBytes> {};

// The load runs on the season's first day: the today line is the first field, the list holds every
// field from the first.
TEST_P(BadInputTest, ShowsWhatItReadAndWritesNothing)
{
    const tests::BadBytes& c = GetParam();
    const BadInput input(c);
    tests::FormOnFiles program(input.Files().Path());
    const tests::RecordingWindow& window = program.window;

    program.form.Form_Load();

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
    input.ExpectUntouched();
}

INSTANTIATE_TEST_SUITE_P(Files, BadInputTest, testing::ValuesIn(BadFiles(false)), tests::CaseName());

class BadInputRefusalTest : public testing::TestWithParam<tests::BadBytes> {};

TEST_P(BadInputRefusalTest, NamesTheErrorAndWritesNothing)
{
    const tests::BadBytes& c = GetParam();
    const BadInput input(c);
    tests::FormOnFiles program(input.Files().Path());

    EXPECT_THAT([&] { program.form.Form_Load(); },
                tests::Raises(tests::IsError(*c.error, tests::FilePathOf(input.Files().Path() / c.file))));
    EXPECT_TRUE(program.window.calls.empty()) << "the window changed before the files were read";
    input.ExpectUntouched();
}

INSTANTIATE_TEST_SUITE_P(Files, BadInputRefusalTest, testing::ValuesIn(BadFiles(true)), tests::CaseName());

}  // namespace
