#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qtui {

// Writes a message (UTF-8) to the error stream as one line, in the encoding of the user's locale, so
// that a terminal that is not UTF-8 shows it right. A stream that nobody reads costs only the line.
void WriteErrorLine(std::string_view message);

// `text` (UTF-8) in `codeset`: a character that the code set lacks becomes one '?', and so does
// each byte that is no UTF-8 (a path's in another encoding); nothing where the system knows no
// conversion to the code set.
std::optional<std::string> InCodeset(std::string_view text, const char* codeset);

}  // namespace qtui
