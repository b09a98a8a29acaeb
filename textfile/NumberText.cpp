#include "textfile/NumberText.h"

#include <bit>
#include <cstdint>
#include <initializer_list>

#include "textfile/ExactDecimal.h"

namespace platform {

namespace {

constexpr std::uint32_t SignBit = 0x8000'0000;
constexpr std::uint32_t InfinityBits = 0x7f80'0000;
constexpr int FractionBits = 23;
constexpr std::uint32_t LeadingBit = std::uint32_t{1} << FractionBits;
constexpr int ExponentBias = 127;
// The binary exponents of the leading bit of a normal float.
constexpr int MinExponent = 1 - ExponentBias;
constexpr int MaxExponent = ExponentBias;
// Nine significant digits tell every float apart.
constexpr int RoundTripDigits = 9;
// Far beyond the digits that any text in memory holds, so that digits cannot outweigh the cap.
constexpr std::int64_t ExponentCap = 1'000'000'000'000'000;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

size_t SkipDigits(std::string_view text, size_t at)
{
    while (at < text.size() && IsDigit(text[at]))
        ++at;
    return at;
}

// Length of the number at the start of `text` (after its sign), or 0 where there is none.
size_t NumberLength(std::string_view text)
{
    size_t end = SkipDigits(text, 0);
    bool hasDigits = end > 0;
    if (end < text.size() && text[end] == '.') {
        const size_t fractionEnd = SkipDigits(text, end + 1);
        hasDigits = hasDigits || fractionEnd > end + 1;
        end = fractionEnd;
    }
    if (!hasDigits)
        return 0;
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        size_t exponent = end + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-'))
            ++exponent;
        const size_t exponentEnd = SkipDigits(text, exponent);
        if (exponentEnd > exponent)
            end = exponentEnd;
    }
    return end;
}

// The exponent part of a number: empty, or 'e', an optional sign and digits.
std::int64_t ReadExponent(std::string_view text)
{
    if (text.empty())
        return 0;
    text.remove_prefix(1);
    const bool negative = text.front() == '-';
    if (text.front() == '+' || negative)
        text.remove_prefix(1);
    std::int64_t exponent = 0;
    for (const char c : text) {
        if (exponent < ExponentCap)
            exponent = exponent * 10 + (c - '0');
    }
    return negative ? -exponent : exponent;
}

// The bits of the float nearest to `decimal` (ties to even), without a sign: an infinity beyond
// the largest float, 0 below half the smallest.
std::uint32_t NearestFloatBits(ExactDecimal decimal)
{
    // Below 10^-46, under half the smallest float; from 10^39 on, past the largest.
    if (decimal.IsZero() || decimal.Point() < -45)
        return 0;
    if (decimal.Point() > 39)
        return InfinityBits;

    // Scale into [0.5, 1), counting the powers of two. Three bits a digit never shift past 1.
    int exponent = 0;
    while (decimal.Point() > 0) {
        const int bits = 3 * decimal.Point();
        decimal.Shift(-bits);
        exponent += bits;
    }
    while (decimal.Point() < 0 || (decimal.Point() == 0 && decimal.Digit(0) < 5)) {
        const int bits = decimal.Point() == 0 ? 1 : -3 * decimal.Point();
        decimal.Shift(bits);
        exponent -= bits;
    }
    // From 0.1xxx binary to 1.xxx.
    --exponent;

    // A denormal: the exponent stays at the least, fewer bits are left for the fraction.
    if (exponent < MinExponent) {
        decimal.Shift(exponent - MinExponent);
        exponent = MinExponent;
    }
    if (exponent > MaxExponent)
        return InfinityBits;

    decimal.Shift(FractionBits + 1);
    auto mantissa = static_cast<std::uint32_t>(decimal.RoundedInteger());
    if (mantissa == LeadingBit << 1) {
        mantissa >>= 1;
        if (++exponent > MaxExponent)
            return InfinityBits;
    }
    const auto biased = (mantissa & LeadingBit) != 0 ? static_cast<std::uint32_t>(exponent + ExponentBias) : 0u;
    return biased << FractionBits | (mantissa & (LeadingBit - 1));
}

// A finite float without its sign as mantissa x 2^exponent, and the exact value of such a number.
struct BinaryValue {
    std::uint32_t mantissa;
    int exponent;
};

BinaryValue Unpack(std::uint32_t bits)
{
    const std::uint32_t biased = bits >> FractionBits;
    const std::uint32_t fraction = bits & (LeadingBit - 1);
    if (biased == 0)
        return {fraction, 1 - ExponentBias - FractionBits};
    return {fraction | LeadingBit, static_cast<int>(biased) - ExponentBias - FractionBits};
}

ExactDecimal ExactValue(BinaryValue value)
{
    ExactDecimal decimal(value.mantissa);
    decimal.Shift(value.exponent);
    return decimal;
}

// The numbers that read as the float: those between the halfway points to its neighbours, and
// the halfway points themselves where the float's mantissa is even, as ties go to the even one.
class ReadBackRange {
public:
    explicit ReadBackRange(std::uint32_t bits)
        : includesEnds_(bits % 2 == 0)
    {
        const BinaryValue value = Unpack(bits);
        above_ = ExactValue({2 * value.mantissa + 1, value.exponent - 1});
        // Above a power of two, the gap down to the float below is half the gap up.
        if (value.mantissa == LeadingBit && (bits >> FractionBits) > 1)
            below_ = ExactValue({4 * value.mantissa - 1, value.exponent - 2});
        else
            below_ = ExactValue({2 * value.mantissa - 1, value.exponent - 1});
    }

    bool Contains(const ExactDecimal& decimal) const
    {
        if (includesEnds_)
            return below_ <= decimal && decimal <= above_;
        return below_ < decimal && decimal < above_;
    }

private:
    bool includesEnds_;
    ExactDecimal below_;
    ExactDecimal above_;
};

// The fewest digits that read back as the float; of several, the nearest to its exact value.
ExactDecimal ShortestDigits(std::uint32_t bits, const ExactDecimal& exact)
{
    const ReadBackRange readsBack(bits);
    for (int count = 1; count < RoundTripDigits; ++count) {
        if (exact.DigitCount() <= count)
            return exact;
        // The nearer of the two neighbours at this many digits; where the gap below is the
        // narrower one (at a power of two), the farther may read back where the nearer does not.
        ExactDecimal down = exact;
        down.RoundDown(count);
        ExactDecimal up = exact;
        up.RoundUp(count);
        const bool upIsNearer = exact.RoundsUpAt(count);
        for (const ExactDecimal* candidate : {upIsNearer ? &up : &down, upIsNearer ? &down : &up}) {
            if (readsBack.Contains(*candidate))
                return *candidate;
        }
    }
    ExactDecimal nearest = exact;
    nearest.Round(RoundTripDigits);
    return nearest;
}

// The digits from `from` up to `to`, with zeros past the last.
std::string DigitText(const ExactDecimal& decimal, int from, int to)
{
    std::string text;
    for (int i = from; i < to; ++i)
        text += static_cast<char>('0' + (i < decimal.DigitCount() ? decimal.Digit(i) : 0));
    return text;
}

// Fixed or scientific, whichever is shorter, fixed on a tie. A fixed whole number shows the exact
// value's digits, not zeros after the shortest ones.
std::string LayOut(const ExactDecimal& shortest, const ExactDecimal& exact)
{
    const int count = shortest.DigitCount();
    const int point = shortest.Point();
    // A float's decimal exponent has two digits.
    const int scientificLength = count + (count > 1 ? 1 : 0) + 4;
    const int fixedLength = point <= 0 ? 2 - point + count : point < count ? count + 1 : point;
    if (fixedLength <= scientificLength) {
        if (point <= 0)
            return "0." + std::string(static_cast<size_t>(-point), '0') + DigitText(shortest, 0, count);
        if (point < count)
            return DigitText(shortest, 0, point) + "." + DigitText(shortest, point, count);
        ExactDecimal whole = exact;
        whole.Round(whole.Point());
        return DigitText(whole, 0, whole.Point());
    }
    std::string text = DigitText(shortest, 0, 1);
    if (count > 1) {
        text += '.';
        text += DigitText(shortest, 1, count);
    }
    const int exponent = point - 1;
    const int magnitude = exponent < 0 ? -exponent : exponent;
    text += exponent < 0 ? "e-" : "e+";
    text += static_cast<char>('0' + magnitude / 10);
    text += static_cast<char>('0' + magnitude % 10);
    return text;
}

std::string WholeNumberText(std::int32_t value)
{
    auto magnitude = value < 0 ? 0u - static_cast<std::uint32_t>(value) : static_cast<std::uint32_t>(value);
    std::string digits;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + magnitude % 10));
        magnitude /= 10;
    } while (magnitude > 0);
    return value < 0 ? "-" + digits : digits;
}

}  // namespace

std::string FormatNumber(float value)
{
    if (value > -1e7f && value < 1e7f) {
        const auto whole = static_cast<std::int32_t>(value);
        if (static_cast<float>(whole) == value)
            return WholeNumberText(whole);
    }
    const auto bits = std::bit_cast<std::uint32_t>(value);
    const std::string sign = (bits & SignBit) != 0 ? "-" : "";
    const std::uint32_t magnitude = bits & ~SignBit;
    if (magnitude > InfinityBits)
        return sign + "nan";
    if (magnitude == InfinityBits)
        return sign + "inf";
    const ExactDecimal exact = ExactValue(Unpack(magnitude));
    return sign + LayOut(ShortestDigits(magnitude, exact), exact);
}

float ParseNumber(std::string_view text)
{
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    const std::string_view number = text.substr(0, NumberLength(text));
    if (number.empty())
        return 0;
    const size_t integerEnd = SkipDigits(number, 0);
    size_t fractionEnd = integerEnd;
    std::string_view fraction;
    if (integerEnd < number.size() && number[integerEnd] == '.') {
        fractionEnd = SkipDigits(number, integerEnd + 1);
        fraction = number.substr(integerEnd + 1, fractionEnd - integerEnd - 1);
    }
    const ExactDecimal decimal = ExactDecimal::FromDigits(
        number.substr(0, integerEnd), fraction, ReadExponent(number.substr(fractionEnd)));
    return std::bit_cast<float>(NearestFloatBits(decimal) | (negative ? SignBit : 0u));
}

}  // namespace platform
