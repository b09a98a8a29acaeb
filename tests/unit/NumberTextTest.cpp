#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/NumberText.h"

namespace {

struct WrittenCase {
    float value;
    const char* text;
};

class FormatNumberTest : public testing::TestWithParam<WrittenCase> {};

TEST_P(FormatNumberTest, WritesTheShortestTextThatReadsBack)
{
    const WrittenCase& c = GetParam();
    EXPECT_EQ(platform::FormatNumber(c.value), c.text);
    EXPECT_EQ(platform::ParseNumber(c.text), c.value);
}

INSTANTIATE_TEST_SUITE_P(Values, FormatNumberTest,
                         testing::Values(WrittenCase{0, "0"}, WrittenCase{480, "480"},
                                         WrittenCase{-150, "-150"}, WrittenCase{1000000, "1000000"},
                                         WrittenCase{1234567, "1234567"},
                                         WrittenCase{-9999999, "-9999999"},
                                         WrittenCase{12345678, "12345678"},
                                         WrittenCase{0.5f, "0.5"}, WrittenCase{-0.1f, "-0.1"},
                                         WrittenCase{3.4e38f, "3.4e+38"},
                                         WrittenCase{1e-30f, "1e-30"}));

struct ReadCase {
    const char* text;
    float value;
};

class ParseNumberTest : public testing::TestWithParam<ReadCase> {};

TEST_P(ParseNumberTest, ReadsTheNumberAtTheStartOrZero)
{
    EXPECT_EQ(platform::ParseNumber(GetParam().text), GetParam().value);
}

constexpr float Infinity = std::numeric_limits<float>::infinity();

INSTANTIATE_TEST_SUITE_P(Texts, ParseNumberTest,
                         testing::Values(ReadCase{"960", 960}, ReadCase{"+960", 960},
                                         ReadCase{"-1.5e2", -150}, ReadCase{".5", 0.5f},
                                         ReadCase{"5.", 5}, ReadCase{"480abc", 480},
                                         ReadCase{"12e", 12}, ReadCase{"abc", 0}, ReadCase{"", 0},
                                         ReadCase{"-", 0}, ReadCase{".", 0}, ReadCase{"nan", 0},
                                         ReadCase{"-inf", 0}, ReadCase{"1e30", 1e30f},
                                         ReadCase{"1e39", Infinity}, ReadCase{"-1e39", -Infinity},
                                         ReadCase{"1e-50", 0}));

// Every float that the writer writes reads back as itself.
TEST(NumberText, RoundTripsAcrossTheRangeOfFloats)
{
    for (float value = std::numeric_limits<float>::denorm_min(); std::isfinite(value); value *= 3.7f) {
        for (const float signed_ : {value, -value}) {
            const std::string text = platform::FormatNumber(signed_);
            ASSERT_EQ(platform::ParseNumber(text), signed_) << text;
        }
    }
}

}  // namespace
