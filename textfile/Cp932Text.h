#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace textfile {

// Appends the UTF-8 of the code page 932 `bytes` to `utf8` and returns how many bytes it took;
// unless `atEnd`, a lead byte at the end of `bytes` is left for the next piece. A lead byte that
// no second byte follows shows as one replacement character, and the byte after it stays a
// character of its own, so that a line end or a comma never goes with it.
std::size_t DecodeCp932(std::string_view bytes, bool atEnd, std::string& utf8);

// Appends the UTF-8 of `bytes`, whole characters of code page 932 and single bytes, as the system
// decodes them (textfile/posix, textfile/win32): a pair or a byte that makes no character shows
// as one replacement character.
void AppendCp932(std::string_view bytes, std::string& utf8);

}  // namespace textfile
