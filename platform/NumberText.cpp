#include "platform/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

namespace platform {

namespace {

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

// from_chars leaves the value alone when it is out of range: tell an overflow from an underflow.
bool Overflows(std::string_view number)
{
    double wide = 0;
    if (std::from_chars(number.data(), number.data() + number.size(), wide,
                        std::chars_format::general).ec == std::errc())
        return std::fabs(wide) >= 1;
    const size_t exponent = number.find_first_of("eE");
    return exponent == std::string_view::npos || exponent + 1 == number.size() ||
           number[exponent + 1] != '-';
}

}  // namespace

std::string FormatNumber(float value)
{
    char buffer[64];
    std::to_chars_result result;
    if (value == std::trunc(value) && std::fabs(value) < 1e7f)
        result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<std::int32_t>(value));
    else
        result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

float ParseNumber(std::string_view text)
{
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    const size_t length = NumberLength(text);
    if (length == 0)
        return 0;
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + length, value,
                                              std::chars_format::general);
    if (error == std::errc::result_out_of_range) {
        value = Overflows(text.substr(0, length)) ? std::numeric_limits<float>::infinity() : 0.0f;
    }
    return negative ? -value : value;
}

}  // namespace platform
