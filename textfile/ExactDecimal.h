#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <string_view>

namespace platform {

// A non-negative number held as decimal digits: 0.d1 d2 ... dn x 10^Point(). Doubling and halving
// it are exact, so a number passes between decimal text and binary floating point through it
// without rounding on the way; it is rounded once, at a digit or to an integer, where asked.
// Digits that do not fit are dropped; where any of them was not 0, the number counts as a little
// more than its digits where a rounding would otherwise be a tie.
class ExactDecimal {
public:
    ExactDecimal() = default;
    explicit ExactDecimal(std::uint32_t value);

    // The number integerDigits.fractionDigits x 10^exponent; both views hold digits only, and the
    // exponent is below 2^62 in magnitude. Of a long text, the first TextDigits significant digits
    // are kept: far more than the 113 of the longest halfway point between two floats, so that
    // what is dropped can only ever tip a tie.
    static ExactDecimal FromDigits(std::string_view integerDigits, std::string_view fractionDigits,
                                   std::int64_t exponent);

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

}  // namespace platform
