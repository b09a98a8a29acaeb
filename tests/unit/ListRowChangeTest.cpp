/*
 * Pins how a row index and a row count together decide between appending, replacing and refusing.
 * One table holds the pairs that yield a RowChange, the other the pairs that raise an error.
 * Between them they stand on both sides of row 0 and of the row equal to the count, for an empty
 * list and for one of three rows.
 */
#include "app/ListRowChange.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/ProgramError.h"
#include "tests/support/CaseName.h"
#include "tests/support/CasePrinter.h"
#include "tests/support/ProgramErrorMatcher.h"

namespace {

using app::RowChange;
using tests::PrintTo;

struct RowCase {
    const char* Name;
    std::int16_t row;
    long count;
    RowChange change;
};

const RowCase RowCases[] = {
    {"TheFirstRowOfAnEmptyList", 0, 0, RowChange::Append},
    {"TheRowAfterTheLast", 3, 3, RowChange::Append},
    {"TheFirstRow", 0, 3, RowChange::Replace},
    {"TheLastRow", 2, 3, RowChange::Replace},
};

class ListRowChangeTest : public testing::TestWithParam<RowCase> {};

// The count is itself a valid index: with three rows, 2 replaces and 3 appends, while 4 belongs to
// the error table below.
TEST_P(ListRowChangeTest, AppendsAtTheCountAndReplacesBelowIt)
{
    const RowCase& c = GetParam();
    EXPECT_EQ(app::ListRowChange(c.row, c.count), c.change);
}

INSTANTIATE_TEST_SUITE_P(Rows, ListRowChangeTest, testing::ValuesIn(RowCases), tests::CaseName());

struct ElsewhereCase {
    const char* Name;
    std::int16_t row;
    long count;
};

const ElsewhereCase ElsewhereCases[] = {
    {"BeforeAnEmptyList", -1, 0},
    {"BeforeTheFirstRow", -1, 3},
    {"PastTheRowAfterTheLast", 4, 3},
    {"PastTheFirstRowOfAnEmptyList", 1, 0},
};

class ListRowElsewhereTest : public testing::TestWithParam<ElsewhereCase> {};

TEST_P(ListRowElsewhereTest, IsAnErrorThatNamesTheRow)
{
    const ElsewhereCase& c = GetParam();
    // The lambda delays the call until the matcher runs it, so the error reaches the matcher
    // instead of ending the test.
    EXPECT_THAT([&] { app::ListRowChange(c.row, c.count); },
                tests::Raises(testing::AllOf(tests::IsError(platform::ErrorKind::IndexOutOfRange),
                                             tests::SaysInEnglish("Row " + std::to_string(c.row) + " of the list"))));
}

INSTANTIATE_TEST_SUITE_P(Rows, ListRowElsewhereTest, testing::ValuesIn(ElsewhereCases), tests::CaseName());

}  // namespace
