#include "app/Dispatch.h"
#include "app/ListRowChange.h"
#include "app/RememberedEdge.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <new>
#include <optional>
#include <string>

#include "ProgramErrorMatcher.h"
#include "platform/ProgramError.h"

namespace {

using app::RowChange;

TEST(WindowPolicy, ListRowAppendsAtTheCountAndReplacesBelowIt)
{
    struct Case {
        std::int16_t row;
        long count;
        RowChange change;
    };
    for (const Case c : {Case{0, 0, RowChange::Append}, Case{3, 3, RowChange::Append}, Case{0, 3, RowChange::Replace},
                         Case{2, 3, RowChange::Replace}})
        EXPECT_EQ(app::ListRowChange(c.row, c.count), c.change) << "row " << c.row << " of " << c.count;
}

TEST(WindowPolicy, ListRowElsewhereIsAnErrorThatNamesTheRow)
{
    struct Case {
        std::int16_t row;
        long count;
    };
    for (const Case c : {Case{-1, 0}, Case{-1, 3}, Case{4, 3}, Case{1, 0}}) {
        SCOPED_TRACE("row " + std::to_string(c.row) + " of " + std::to_string(c.count));
        EXPECT_THAT(
            [&] { app::ListRowChange(c.row, c.count); },
            tests::Raises(testing::AllOf(tests::IsError(platform::ErrorKind::IndexOutOfRange),
                                         tests::SaysInEnglish("Row " + std::to_string(c.row) + " of the list"))));
    }
}

TEST(WindowPolicy, APlaceReadsBackAsSetWhileTheWindowStandsOnItsPixel)
{
    app::RememberedEdge edge;
    EXPECT_EQ(edge.Twips(100, 1500), 1500) << "nothing set: the pixel's twips";
    EXPECT_EQ(edge.Applied(), std::nullopt);
    edge.Set(1507, 100);
    EXPECT_EQ(edge.Twips(100, 1500), 1507) << "on the pixel the place gave";
    EXPECT_EQ(edge.Twips(101, 1515), 1515) << "moved since";
    EXPECT_EQ(edge.Applied(), 1507);
    edge.Set(1520, 101);
    EXPECT_EQ(edge.Twips(101, 1515), 1520) << "the last place set";
    EXPECT_EQ(edge.Twips(100, 1500), 1500) << "the place before is forgotten";
}

platform::Language English()
{
    return platform::Language::English;
}

platform::Language Japanese()
{
    return platform::Language::Japanese;
}

TEST(WindowPolicy, DispatchReportsAFailureInTheUsersLanguage)
{
    struct Case {
        platform::Language (*language)();
        const char* outOfMemory;
    };
    for (const Case c : {Case{English, "Out of memory"}, Case{Japanese, "メモリが不足しています。"}}) {
        SCOPED_TRACE(c.outOfMemory);
        int reports = 0;
        std::string reported;
        const auto report = [&](const std::string& message) {
            ++reports;
            reported = message;
        };
        EXPECT_TRUE(app::Dispatch(
            c.language, [] {}, report));
        EXPECT_EQ(reports, 0);

        EXPECT_FALSE(app::Dispatch(
            c.language, [] { throw std::bad_alloc(); }, report));
        EXPECT_EQ(reports, 1);
        EXPECT_EQ(reported, c.outOfMemory);
    }
}

}  // namespace
