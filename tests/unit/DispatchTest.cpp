/*
 * Runs app::Dispatch once with an action that succeeds and once with one that throws, for each
 * language, and checks its return value and what it hands to the report callback.
 */
#include "app/Dispatch.h"

#include <gtest/gtest.h>

#include <new>
#include <string>

#include "platform/Language.h"
#include "tests/support/CaseName.h"
#include "tests/support/CasePrinter.h"

namespace {

using tests::PrintTo;

platform::Language English()
{
    return platform::Language::English;
}

platform::Language Japanese()
{
    return platform::Language::Japanese;
}

struct LanguageCase {
    const char* Name;
    // A function and not a value, since Dispatch is handed something to call for the language.
    platform::Language (*language)();
    const char* outOfMemory;
};

const LanguageCase LanguageCases[] = {
    {"English", English, "Out of memory"},
    {"Japanese", Japanese, "メモリが不足しています。"},
};

class DispatchTest : public testing::TestWithParam<LanguageCase> {};

TEST_P(DispatchTest, ReportsAFailureInTheUsersLanguage)
{
    const LanguageCase& c = GetParam();
    int reports = 0;
    std::string reported;
    const auto report = [&](const std::string& message) {
        ++reports;
        reported = message;
    };
    EXPECT_TRUE(app::Dispatch(
        c.language, [] {}, report));
    // Both calls share the counter, so zero here and one below show that the failure alone was
    // reported, and just once.
    EXPECT_EQ(reports, 0);

    EXPECT_FALSE(app::Dispatch(
        c.language, [] { throw std::bad_alloc(); }, report));
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(reported, c.outOfMemory);
}

INSTANTIATE_TEST_SUITE_P(Languages, DispatchTest, testing::ValuesIn(LanguageCases), tests::CaseName());

}  // namespace
