#include "textfile/NumberText.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <initializer_list>

#include "textfile/ExactDecimal.h"

namespace textfile {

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

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Counts of digits and the exponent stop here: more digits than any disk holds, far beyond the
// range of floats, and the sum of both still fits.
constexpr std::int64_t CountCap = 1'000'000'000'000'000'000;

void CountUp(std::int64_t& count, int digit)
{
    if (count < CountCap / 10)
        count = count * 10 + digit;
    else
        count = CountCap;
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
    explicit ReadBackRange(std::uint32_t bits) : includesEnds_(bits % 2 == 0)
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
    NumberReader reader;
    reader.Read(text);
    return reader.Value();
}

void NumberReader::ReadDigits(std::string_view digits)
{
    hasDigits_ = true;
    const bool fraction = part_ == Part::Fraction;
    if (!hasSignificant_) {
        // Leading zeros move the point only where they stand after the point.
        size_t zeros = 0;
        while (zeros < digits.size() && digits[zeros] == '0')
            ++zeros;
        if (fraction)
            point_ = std::max(point_ - static_cast<std::int64_t>(zeros), -CountCap);
        digits.remove_prefix(zeros);
        if (digits.empty())
            return;
        hasSignificant_ = true;
    }
    significant_.AppendDigits(digits);
    if (!fraction)
        point_ = std::min(point_ + static_cast<std::int64_t>(digits.size()), CountCap);
}

void NumberReader::Read(std::string_view piece)
{
    for (size_t at = 0; at < piece.size(); ++at) {
        const char c = piece[at];
        const bool digit = IsDigit(c);
        if (part_ == Part::Sign && digit)
            part_ = Part::Integer;
        // A run of digits at once, as a number of any length is mostly digits.
        if (digit && (part_ == Part::Integer || part_ == Part::Fraction)) {
            size_t end = at + 1;
            while (end < piece.size() && IsDigit(piece[end]))
                ++end;
            ReadDigits(piece.substr(at, end - at));
            at = end - 1;
            continue;
        }
        const bool sign = c == '+' || c == '-';
        const bool exponentMark = (c == 'e' || c == 'E') && hasDigits_;
        switch (part_) {
        case Part::Sign:
            negative_ = c == '-';
            part_ = sign ? Part::Integer : c == '.' ? Part::Fraction : Part::End;
            break;
        case Part::Integer:
        case Part::Fraction:
            if (c == '.' && part_ == Part::Integer)
                part_ = Part::Fraction;
            else
                part_ = exponentMark ? Part::ExponentMark : Part::End;
            break;
        case Part::ExponentMark:
            exponentNegative_ = c == '-';
            part_ = sign ? Part::ExponentSign : digit ? Part::Exponent : Part::End;
            if (digit)
                CountUp(exponent_, c - '0');
            break;
        case Part::ExponentSign:
        case Part::Exponent:
            part_ = digit ? Part::Exponent : Part::End;
            if (digit)
                CountUp(exponent_, c - '0');
            break;
        case Part::End: return;
        }
    }
}

float NumberReader::Value() const
{
    if (!hasDigits_)
        return 0;
    ExactDecimal decimal = significant_;
    decimal.PlacePoint(point_ + (exponentNegative_ ? -exponent_ : exponent_));
    return std::bit_cast<float>(NearestFloatBits(decimal) | (negative_ ? SignBit : 0u));
}

}  // namespace textfile
