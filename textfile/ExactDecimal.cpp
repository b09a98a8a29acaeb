#include "textfile/ExactDecimal.h"

#include <algorithm>

namespace textfile {

namespace {

// The widest shift whose carries still fit in 64 bits: a digit times 2^60 plus the carry.
constexpr int MaxShift = 60;

// A point this far out is far beyond any float, and keeps the point within an int.
constexpr std::int64_t PointLimit = 1 << 20;

}  // namespace

ExactDecimal::ExactDecimal(std::uint32_t value)
{
    std::array<std::uint8_t, 10> reversed{};
    while (value > 0) {
        reversed[static_cast<size_t>(count_++)] = static_cast<std::uint8_t>(value % 10);
        value /= 10;
    }
    std::reverse_copy(reversed.begin(), reversed.begin() + count_, digits_.begin());
    point_ = count_;
    DropTrailingZeros();
}

void ExactDecimal::AppendDigits(std::string_view digits)
{
    size_t next = 0;
    for (; next < digits.size() && count_ < TextDigits; ++next)
        digits_[static_cast<size_t>(count_++)] = static_cast<std::uint8_t>(digits[next] - '0');
    for (; next < digits.size() && !truncated_; ++next)
        truncated_ = digits[next] != '0';
}

void ExactDecimal::PlacePoint(std::int64_t point)
{
    DropTrailingZeros();
    if (!IsZero())
        point_ = static_cast<int>(std::clamp(point, -PointLimit, PointLimit));
}

void ExactDecimal::Shift(int bits)
{
    if (IsZero())
        return;
    while (bits > 0) {
        const int step = std::min(bits, MaxShift);
        ShiftLeft(step);
        bits -= step;
    }
    while (bits < 0) {
        const int step = std::min(-bits, MaxShift);
        ShiftRight(step);
        bits += step;
    }
}

void ExactDecimal::ShiftLeft(int bits)
{
    std::uint64_t carry = 0;
    for (int read = count_ - 1; read >= 0; --read) {
        carry += static_cast<std::uint64_t>(digits_[static_cast<size_t>(read)]) << bits;
        digits_[static_cast<size_t>(read)] = static_cast<std::uint8_t>(carry % 10);
        carry /= 10;
    }
    // What is left of the carry becomes the leading digits: move the others up to make room.
    std::array<std::uint8_t, 20> leading{};
    int leadingCount = 0;
    for (; carry > 0; carry /= 10)
        leading[static_cast<size_t>(leadingCount++)] = static_cast<std::uint8_t>(carry % 10);
    for (int from = count_ - 1; from >= 0; --from) {
        const int to = from + leadingCount;
        if (to < Capacity)
            digits_[static_cast<size_t>(to)] = digits_[static_cast<size_t>(from)];
        else if (digits_[static_cast<size_t>(from)] != 0)
            truncated_ = true;
    }
    std::reverse_copy(leading.begin(), leading.begin() + leadingCount, digits_.begin());
    count_ = std::min(count_ + leadingCount, Capacity);
    point_ += leadingCount;
    DropTrailingZeros();
}

void ExactDecimal::ShiftRight(int bits)
{
    // Read digits until they make at least 2^bits: that quotient is the first digit.
    int read = 0;
    std::uint64_t remainder = 0;
    while ((remainder >> bits) == 0) {
        remainder = remainder * 10 + (read < count_ ? digits_[static_cast<size_t>(read)] : 0);
        ++read;
    }
    point_ -= read - 1;

    const std::uint64_t mask = (std::uint64_t{1} << bits) - 1;
    int write = 0;
    for (; read < count_; ++read) {
        digits_[static_cast<size_t>(write++)] = static_cast<std::uint8_t>(remainder >> bits);
        remainder = (remainder & mask) * 10 + digits_[static_cast<size_t>(read)];
    }
    for (; remainder > 0; remainder = (remainder & mask) * 10) {
        const auto digit = static_cast<std::uint8_t>(remainder >> bits);
        if (write < Capacity)
            digits_[static_cast<size_t>(write++)] = digit;
        else if (digit != 0)
            truncated_ = true;
    }
    count_ = write;
    DropTrailingZeros();
}

bool ExactDecimal::RoundsUpAt(int count) const
{
    const int digit = Digit(count);
    if (digit == 5 && count + 1 == count_)
        return truncated_ || (count > 0 && Digit(count - 1) % 2 == 1);
    return digit >= 5;
}

void ExactDecimal::Round(int count)
{
    if (count >= count_)
        return;
    if (RoundsUpAt(count))
        RoundUp(count);
    else
        RoundDown(count);
}

void ExactDecimal::RoundDown(int count)
{
    if (count >= count_)
        return;
    count_ = count;
    truncated_ = false;
    DropTrailingZeros();
}

void ExactDecimal::RoundUp(int count)
{
    if (count >= count_)
        return;
    truncated_ = false;
    for (int i = count - 1; i >= 0; --i) {
        if (digits_[static_cast<size_t>(i)] < 9) {
            ++digits_[static_cast<size_t>(i)];
            count_ = i + 1;
            return;
        }
    }
    // All nines: the next power of ten.
    digits_[0] = 1;
    count_ = 1;
    ++point_;
}

std::uint64_t ExactDecimal::RoundedInteger() const
{
    if (point_ < 0)
        return 0;
    std::uint64_t whole = 0;
    for (int i = 0; i < point_; ++i)
        whole = whole * 10 + (i < count_ ? digits_[static_cast<size_t>(i)] : 0u);
    if (point_ < count_ && RoundsUpAt(point_))
        ++whole;
    return whole;
}

std::strong_ordering ExactDecimal::operator<=>(const ExactDecimal& other) const
{
    // Without trailing zeros and with a leading digit that is not 0, a higher point is a larger
    // number, and of equal leading digits the longer one is larger.
    if (IsZero() || other.IsZero())
        return other.IsZero() <=> IsZero();
    if (point_ != other.point_)
        return point_ <=> other.point_;
    const int common = std::min(count_, other.count_);
    for (int i = 0; i < common; ++i) {
        if (Digit(i) != other.Digit(i))
            return Digit(i) <=> other.Digit(i);
    }
    return count_ <=> other.count_;
}

void ExactDecimal::DropTrailingZeros()
{
    while (count_ > 0 && digits_[static_cast<size_t>(count_ - 1)] == 0)
        --count_;
    if (count_ == 0)
        point_ = 0;
}

}  // namespace textfile
