#pragma once

#include <string_view>

namespace qtui {

// Writes a message (UTF-8) to the error stream as one line, in the encoding of the user's locale, so
// that a terminal that is not UTF-8 shows it right. A stream that nobody reads costs only the line.
void WriteErrorLine(std::string_view message);

}  // namespace qtui
