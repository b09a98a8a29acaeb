#pragma once

#include <string>
#include <string_view>

namespace platform {

// The shortest text that reads back through ParseNumber as the same value. A whole value of at
// most seven digits is written as a plain integer, with a minus sign where it is negative.
std::string FormatNumber(float value);

// Reads the number at the start of `text`: an optional sign, digits with an optional fraction,
// and an optional exponent. Text that does not start with a number reads as 0; a number beyond
// the range of a float reads as an infinity of its sign.
float ParseNumber(std::string_view text);

}  // namespace platform
