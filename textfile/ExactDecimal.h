#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace textfile {

// A non-negative number held as decimal digits: 0.d1 d2 ... dn x 10^Point(). Doubling and halving
// it are exact, so a number passes between decimal text and binary floating point through it
// without rounding on the way; it is rounded once, at a digit or to an integer, where asked.
// Digits that do not fit are dropped; where any of them was not 0, the number counts as a little
// more than its digits where a rounding would otherwise be a tie.
class ExactDecimal {
public:
    ExactDecimal() = default;
    explicit ExactDecimal(std::uint32_t value);

    // A number read from its text, a run of digits ('0' to '9') at a time: its significant digits
    // from the first that is not 0, then the place of its point, so that it is 0.d1 d2 ... x
    // 10^point. Of a long text the first TextDigits significant digits are kept and the rest only
    // marks whether any was not 0: the halfway point between two floats has at most 113
    // significant digits, so the digits kept decide every comparison with one and what is dropped
    // can only ever tip a tie.
    void AppendDigits(std::string_view digits);
    // The point is clamped far beyond the range of floats.
    void PlacePoint(std::int64_t point);

    bool IsZero() const { return count_ == 0; }
    int DigitCount() const { return count_; }
    int Point() const { return point_; }
    int Digit(int index) const { return digits_[static_cast<size_t>(index)]; }

    // Multiplies by 2^bits; a negative count divides.
    void Shift(int bits);

    // Whether keeping the first `count` digits rounds up: nearest, ties to even.
    bool RoundsUpAt(int count) const;
    // Keeps the first `count` digits (of a number with more), rounded to the nearest, down or up.
    void Round(int count);
    void RoundDown(int count);
    void RoundUp(int count);

    // The nearest integer, ties to even; for numbers below 10^18.
    std::uint64_t RoundedInteger() const;

    // By the value of the digits, whether truncated or not.
    std::strong_ordering operator<=>(const ExactDecimal& other) const;

    // As many digits as the shifts of a float's conversions need beside the kept digits of a
    // text, so that those shifts drop none.
    static constexpr int Capacity = 800;
    static constexpr int TextDigits = 400;

private:
    void ShiftLeft(int bits);
    void ShiftRight(int bits);
    void DropTrailingZeros();

    std::array<std::uint8_t, Capacity> digits_{};
    int count_ = 0;
    int point_ = 0;
    bool truncated_ = false;
};

}  // namespace textfile
