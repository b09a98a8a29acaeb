#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "tests/support/CaseName.h"
#include "tests/support/CasePrinter.h"
#include "textfile/NumberText.h"

namespace {

using tests::PrintTo;

struct WrittenCase {
    const char* Name;
    float value;
    const char* text;
};

class FormatNumberTest : public testing::TestWithParam<WrittenCase> {};

TEST_P(FormatNumberTest, WritesTheShortestTextThatReadsBack)
{
    const WrittenCase& c = GetParam();
    EXPECT_EQ(textfile::FormatNumber(c.value), c.text);
    EXPECT_EQ(textfile::ParseNumber(c.text), c.value);
}

const WrittenCase WrittenCases[] = {
    {"Zero", 0, "0"},
    {"Whole", 480, "480"},
    {"Negative", -150, "-150"},
    {"AMillion", 1000000, "1000000"},
    {"SevenDigits", 1234567, "1234567"},
    {"TheLeastOfSevenDigits", -9999999, "-9999999"},
    {"EightDigits", 12345678, "12345678"},
    {"Half", 0.5f, "0.5"},
    {"NegativeTenth", -0.1f, "-0.1"},
    {"NearTheLargest", 3.4e38f, "3.4e+38"},
    {"Tiny", 1e-30f, "1e-30"},
};

INSTANTIATE_TEST_SUITE_P(Values, FormatNumberTest, testing::ValuesIn(WrittenCases), tests::CaseName());

struct ReadCase {
    const char* Name;
    const char* text;
    float value;
};

class ParseNumberTest : public testing::TestWithParam<ReadCase> {};

TEST_P(ParseNumberTest, ReadsTheNumberAtTheStartOrZero)
{
    EXPECT_EQ(textfile::ParseNumber(GetParam().text), GetParam().value);
}

constexpr float Infinity = std::numeric_limits<float>::infinity();

const ReadCase ReadCases[] = {
    {"Whole", "960", 960},
    {"WithAPlus", "+960", 960},
    {"NegativeWithAnExponent", "-1.5e2", -150},
    {"NoWholePart", ".5", 0.5f},
    {"NoFraction", "5.", 5},
    {"TextAfter", "480abc", 480},
    {"AnExponentWithoutDigits", "12e", 12},
    {"Text", "abc", 0},
    {"Empty", "", 0},
    {"AMinusAlone", "-", 0},
    {"APointAlone", ".", 0},
    {"NotANumber", "nan", 0},
    {"NegativeInfinity", "-inf", 0},
    {"Large", "1e30", 1e30f},
    {"PastTheLargest", "1e39", Infinity},
    {"PastTheLargestBelowZero", "-1e39", -Infinity},
    {"PastTheLeast", "1e-50", 0},
};

INSTANTIATE_TEST_SUITE_P(Texts, ParseNumberTest, testing::ValuesIn(ReadCases), tests::CaseName());

// Every float that the writer writes reads back as itself.
TEST(NumberText, RoundTripsAcrossTheRangeOfFloats)
{
    for (float value = std::numeric_limits<float>::denorm_min(); std::isfinite(value); value *= 3.7f) {
        for (const float signed_ : {value, -value}) {
            const std::string text = textfile::FormatNumber(signed_);
            ASSERT_EQ(textfile::ParseNumber(text), signed_) << text;
        }
    }
}

std::uint32_t Bits(float value)
{
    return std::bit_cast<std::uint32_t>(value);
}

struct ExtremeCase {
    const char* Name;
    std::string text;
    float value;
};

class ExtremeTextTest : public testing::TestWithParam<ExtremeCase> {};

TEST_P(ExtremeTextTest, ReadsBitForBit)
{
    EXPECT_EQ(Bits(textfile::ParseNumber(GetParam().text)), Bits(GetParam().value));
}

const std::string ManyZeros(2000, '0');

const ExtremeCase ExtremeCases[] = {
    {"NegativeZero", "-0", -0.0f},
    {"NegativeUnderflow", "-1e-50", -0.0f},
    {"AnExponentWithLeadingZeros", "1e0000000000000000000000000000001", 10},
    {"AHugeExponent", "1e+99999999999999999999999999", Infinity},
    {"AHugeNegativeExponentBelowZero", "-1e-99999999999999999999999999", -0.0f},
    {"LeadingZerosOutweighedByTheExponent", "0." + ManyZeros + "1e2001", 1},
    {"TrailingZerosOutweighedByTheExponent", "1" + ManyZeros + "e-2000", 1},
    {"TwoThousandDigits", "1" + ManyZeros, Infinity},
    {"ATwoThousandDigitFraction", "0." + ManyZeros + "1", 0},
    {"TheLargestInFull", "340282346638528859811704183484516925440", 3.40282347e38f},
    {"TheLeastDenormalInFull", "1.40129846432481707092372958328991613128e-45",
     std::numeric_limits<float>::denorm_min()},
    {"TheLargestDenormalInFull",
     "0."
     "00000000000000000000000000000000000001175494210692441075487029444849287348827052428745893333857174"
     "5305715888704756403663683603619384765625",
     std::numeric_limits<float>::min() - std::numeric_limits<float>::denorm_min()},
};

INSTANTIATE_TEST_SUITE_P(Texts, ExtremeTextTest, testing::ValuesIn(ExtremeCases), tests::CaseName());

// Texts far longer than any the reader keeps: its value decided only by digits far out, a tie
// that stays one over a million zeros, leading zeros of any length, and an exponent at its limits
// or outweighed by a run of digits.
TEST(NumberText, ReadsTextsOfAnyLengthBitForBit)
{
    const std::string million(1'000'000, '0');
    const std::string nines(1'000'000, '9');
    // Halfway between 1 + 2^-23 and 1 + 2^-22, which has the even mantissa.
    const std::string tie = "1.000000178813934326171875";
    const float belowTie = std::bit_cast<float>(0x3f80'0001u);
    const float aboveTie = std::bit_cast<float>(0x3f80'0002u);
    // Halfway between the largest float and 2^128; the largest float's mantissa is odd.
    const std::string topTie = "340282356779733661637539395458142568448";
    constexpr float Largest = std::numeric_limits<float>::max();
    // Halfway between the largest denormal and the least normal float, a text of 113 digits.
    const std::string denormalTie =
        "1."
        "17549428075736429172788299103576651332285899275899042768296311842500306496517303855853242566809058189392089843"
        "75e-38";
    constexpr float LeastNormal = std::numeric_limits<float>::min();
    const float largestDenormal = std::bit_cast<float>(0x007f'ffffu);
    // Halfway between 0 and the least denormal.
    const std::string zeroTie =
        "7.00649232162408535461864791644958065640130970938257885878534141944895541342930300743319094181060791015625e-"
        "46";
    constexpr float LeastDenormal = std::numeric_limits<float>::denorm_min();
    const struct {
        const char* Name;
        std::string text;
        float value;
    } cases[] = {
        {"a tie goes to the even mantissa", tie, aboveTie},
        {"a tie after a million zeros stays a tie", tie + million, aboveTie},
        {"a digit after a million zeros tips a tie up", tie + million + "1", aboveTie},
        {"nines after the digit below a tie stay below", "1.000000178813934326171874" + nines, belowTie},
        {"the first tie past 1 goes to 1", "1.000000059604644775390625" + million, 1},
        {"past the first tie past 1", "1.000000059604644775390625" + million + "1", std::bit_cast<float>(0x3f80'0001u)},
        {"a tie below an odd mantissa", "1.000000119209289550781249" + nines, belowTie},
        {"the tie below the largest float's neighbour", topTie, Infinity},
        {"just below that tie", "340282356779733661637539395458142568447." + nines, Largest},
        {"the denormal tie", denormalTie, LeastNormal},
        {"just below the denormal tie",
         "1."
         "1754942807573642917278829910357665133228589927589904276829631184250030649651730385585324256680905818939208984"
         "374" +
             nines + "e-38",
         largestDenormal},
        {"the tie above 0", zeroTie, 0},
        {"a digit far past the tie above 0", zeroTie.substr(0, zeroTie.find('e')) + million + "1e-46", LeastDenormal},
        {"leading zeros", million + "1500", 1500},
        {"leading zeros after the point", "0." + million + "15e1000001", 1.5f},
        {"zeros on both sides of the point", million + "." + million, 0},
        {"a million digits of a whole number", "1" + million + "e-1000000", 1},
        {"a million significant digits", "1." + nines, 2},
        {"the largest exponent that reads", "1e38", 1e38f},
        {"the least exponent that reads", "1e-45", LeastDenormal},
        {"an exponent past the range", "1e39", Infinity},
        {"an exponent past the range below", "1e-46", 0},
        {"an exponent past 64 bits", "1e99999999999999999999999999999999", Infinity},
        {"a negative exponent past 64 bits", "1e-99999999999999999999999999999999", 0},
        {"an exponent of a million digits", "1e1" + million, Infinity},
        {"an exponent of a million leading zeros", "1e" + million + "1", 10},
        {"digits outweigh a large exponent", "0." + million + "1e1000001", 1},
        {"zero with a huge exponent", "0e99999999999999999999999999999999", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(Bits(textfile::ParseNumber(c.text)), Bits(c.value));
        EXPECT_EQ(Bits(textfile::ParseNumber("-" + c.text)), Bits(-c.value));
    }
}

// The standard library's text for a float, against which the writer is measured.
std::string StandardText(float value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string StandardText(double value, int precision)
{
    char buffer[512];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, precision);
    return std::string(buffer, result.ptr);
}

float StandardValue(const std::string& text, std::errc& error)
{
    float value = 0;
    error = std::from_chars(text.data(), text.data() + text.size(), value).ec;
    return value;
}

// Where the writing is hardest: every power of two and its neighbours, where the gap below a
// float is half the gap above; every float close to a power of ten, where the digits carry and the
// layout turns between fixed and scientific; and a spread over all bit patterns, both signs,
// infinities and NaNs among them.
std::vector<std::uint32_t> HardFloats()
{
    std::vector<std::uint32_t> bits = {Bits(Infinity), Bits(-Infinity)};
    for (std::uint32_t power = 0; power < 0xff; ++power) {
        for (std::uint32_t neighbour = 0; neighbour < 3; ++neighbour) {
            bits.push_back((power << 23) + neighbour);
            if (power > 0)
                bits.push_back((power << 23) - 1 - neighbour);
        }
    }
    for (int tens = -45; tens <= 38; ++tens) {
        std::errc error{};
        const std::uint32_t power = Bits(StandardValue("1e" + std::to_string(tens), error));
        for (std::uint32_t near = power - 250; near != power + 250; ++near)
            bits.push_back(near);
    }
    // A number of one or two digits may be the halfway point between two large floats, which
    // reads back as the one of even mantissa.
    for (int tens = 7; tens <= 38; ++tens) {
        for (int leading = 1; leading < 100; ++leading) {
            std::errc error{};
            const float nearest = StandardValue(std::to_string(leading) + "e" + std::to_string(tens), error);
            if (std::isfinite(nearest)) {
                for (std::uint32_t near = Bits(nearest) - 2; near != Bits(nearest) + 3; ++near)
                    bits.push_back(near);
            }
        }
    }
    for (std::uint64_t pattern = 0; pattern <= 0xffff'ffff; pattern += 14'983)
        bits.push_back(static_cast<std::uint32_t>(pattern));
    return bits;
}

TEST(NumberText, WritesTheStandardShortestTextThatReadsBack)
{
    for (const std::uint32_t bits : HardFloats()) {
        const float value = std::bit_cast<float>(bits);
        const bool whole = value == std::trunc(value) && std::fabs(value) < 1e7f;
        const std::string expected = whole ? std::to_string(static_cast<std::int32_t>(value)) : StandardText(value);
        const std::string text = textfile::FormatNumber(value);
        ASSERT_EQ(text, expected) << std::hex << bits;
        if (std::isfinite(value)) {
            ASSERT_EQ(textfile::ParseNumber(text), value) << text;
        }
    }
}

// The exact decimal halfway between a float and the next one up (an infinity past the largest):
// the mantissa's digits and the exponent of its scientific text.
struct Halfway {
    std::string digits;
    std::string exponent;
};

Halfway HalfwayAbove(std::uint32_t bits)
{
    const int biased = static_cast<int>(bits >> 23);
    const double half = std::ldexp(1.0, (biased == 0 ? 1 : biased) - 151);
    std::string text = StandardText(static_cast<double>(std::bit_cast<float>(bits)) + half, 200);
    const size_t e = text.find('e');
    std::string digits = text.substr(0, 1) + text.substr(2, e - 2);
    digits.erase(digits.find_last_not_of('0') + 1);
    return {digits, text.substr(e)};
}

// The decimal mantissa `digits` (d.ddd) with its exponent.
std::string Scientific(const std::string& digits, const std::string& exponent)
{
    return digits.substr(0, 1) + "." + digits.substr(1) + exponent;
}

TEST(NumberText, ReadsTextsAtAndAroundHalfwayToTheCorrectFloat)
{
    std::vector<std::uint32_t> lower;
    for (std::uint32_t power = 0; power < 0xff; ++power)
        lower.insert(lower.end(),
                     {power << 23, (power << 23) + 1, (power << 23) + 0x7f'fffe, (power << 23) + 0x7f'ffff});
    for (std::uint32_t pattern = 0; pattern < 0x7f80'0000; pattern += 200'003)
        lower.push_back(pattern);

    // Past the last digit of any halfway text; and past the digits that the reader keeps.
    const std::string near(60, '0');
    const std::string far(600, '0');
    const std::string nines(600, '9');
    for (const std::uint32_t bits : lower) {
        const auto [digits, exponent] = HalfwayAbove(bits);
        const std::string shorter = digits.substr(0, digits.size() - 1);
        const float below = std::bit_cast<float>(bits);
        const float above = std::bit_cast<float>(bits + 1);
        struct Case {
            std::string digits;
            float value;
        };
        std::vector<Case> cases = {
            {digits, bits % 2 == 0 ? below : above},
            {digits + near + "1", above},
            {digits + far + "1", above},
            {shorter + static_cast<char>(digits.back() - 1) + nines, below},
        };
        // Of ten digits or more, the last is worth less than the gap down to the float below.
        if (digits.size() >= 10)
            cases.push_back({shorter, below});
        for (const Case& c : cases) {
            const std::string text = Scientific(c.digits, exponent);
            ASSERT_EQ(Bits(textfile::ParseNumber(text)), Bits(c.value)) << text;
            ASSERT_EQ(Bits(textfile::ParseNumber("-" + text)), Bits(-c.value)) << text;
        }
    }
}

// Random texts of up to forty digits, with and without a fraction and an exponent, over and
// past the range of floats, read as the standard library reads them.
TEST(NumberText, ReadsRandomTextsAsTheStandardLibraryDoes)
{
    std::mt19937 random(20090401);
    const auto below = [&random](int limit) { return static_cast<int>(random() % static_cast<unsigned>(limit)); };
    for (int round = 0; round < 100'000; ++round) {
        std::string digits;
        const int count = 1 + below(40);
        for (int i = 0; i < count; ++i)
            digits += static_cast<char>('0' + (i == 0 && below(4) == 0 ? 0 : below(10)));
        const int point = below(count + 1);
        const int exponent = below(100) - 60;
        std::string text =
            digits.substr(0, static_cast<size_t>(point)) + "." + digits.substr(static_cast<size_t>(point));
        if (exponent != 0 || below(2) == 0) {
            text += below(2) == 0 ? 'e' : 'E';
            text += std::to_string(exponent);
        }

        std::errc error{};
        float expected = StandardValue(text, error);
        if (error == std::errc::result_out_of_range) {
            const size_t first = digits.find_first_not_of('0');
            const bool overflow = point - static_cast<int>(first) + exponent > 0;
            expected = overflow ? Infinity : 0.0f;
        }
        ASSERT_EQ(error == std::errc() || error == std::errc::result_out_of_range, true) << text;
        ASSERT_EQ(Bits(textfile::ParseNumber(text)), Bits(expected)) << text;
    }
}

}  // namespace
