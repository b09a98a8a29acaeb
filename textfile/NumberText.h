#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "textfile/ExactDecimal.h"

namespace textfile {

// The shortest text that reads back through ParseNumber as the same value. A whole value of at
// most seven digits is written as a plain integer, with a minus sign where it is negative.
std::string FormatNumber(float value);

// Reads the number at the start of `text`: an optional sign, digits with an optional fraction,
// and an optional exponent. Text that does not start with a number reads as 0; a number beyond
// the range of a float reads as an infinity of its sign.
float ParseNumber(std::string_view text);

// Reads a number as ParseNumber does from a text handed over a piece at a time, keeping only what
// decides its value: the leading significant digits, whether any digit after them is not 0, the
// place of the point and the exponent. A number of any length costs the same memory.
class NumberReader {
public:
    // Reads on into the next piece of the text; past the end of the number, the text is passed over.
    void Read(std::string_view piece);

    // The number read so far.
    float Value() const;

private:
    // The part of the number that the next character may continue.
    enum class Part { Sign, Integer, Fraction, ExponentMark, ExponentSign, Exponent, End };

    void ReadDigits(std::string_view digits);

    Part part_ = Part::Sign;
    bool negative_ = false;
    bool hasDigits_ = false;
    ExactDecimal significant_;
    bool hasSignificant_ = false;
    // Where the point stands after the first significant digit, counted in digits.
    std::int64_t point_ = 0;
    bool exponentNegative_ = false;
    std::int64_t exponent_ = 0;
};

}  // namespace textfile
