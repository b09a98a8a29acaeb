#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace textfile {

// The program keeps text as UTF-8. These are the steps from the data files' Unicode encodings to
// it; each shows a sequence that is invalid in its encoding as one replacement character.

inline constexpr std::string_view ReplacementCharacter = "\xEF\xBF\xBD";  // U+FFFD

// What begins at the start of `bytes`, which is not empty: a whole valid UTF-8 sequence (valid, its
// length); an invalid one (not valid, the length of the part that a byte which cannot follow cuts
// off, at least 1); or the valid start of a sequence that the end of `bytes` cuts off (length 0).
struct Utf8Step {
    std::size_t length;
    bool valid;
};
Utf8Step NextUtf8(std::string_view bytes);

// Writes the character `code` (a Unicode scalar value) as UTF-8 at `out`, which has room for four
// bytes, and returns the end of what it wrote. Inline: the decoders call it for every character.
inline char* PutUtf8(char32_t code, char* out)
{
    if (code < 0x80) {
        *out++ = static_cast<char>(code);
    } else if (code < 0x800) {
        *out++ = static_cast<char>(0xC0 | (code >> 6));
        *out++ = static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        *out++ = static_cast<char>(0xE0 | (code >> 12));
        *out++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (code & 0x3F));
    } else {
        *out++ = static_cast<char>(0xF0 | (code >> 18));
        *out++ = static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        *out++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (code & 0x3F));
    }
    return out;
}

// Appends the UTF-8 of `bytes` to `out` and returns how many bytes it took. Unless `atEnd`, a
// sequence that the end of `bytes` cuts off is left for the next piece; at the end it is invalid.
std::size_t DecodeUtf8(std::string_view bytes, bool atEnd, std::string& out);
// The same for UTF-16 in either byte order: a surrogate without its partner is invalid, and so is
// an odd last byte.
std::size_t DecodeUtf16(std::string_view bytes, bool bigEndian, bool atEnd, std::string& out);

// Drops the last character of the valid UTF-8 `text` where a cut has taken its end.
void DropCutCharacter(std::string& text);

// Follows a text piece by piece: whether it is valid UTF-8 from its start to its end, or to its
// end-of-file mark (0x1A).
class Utf8Check {
public:
    // Takes the next piece; false once the answer is known whatever follows.
    bool Feed(std::string_view bytes);
    // The answer, once the text has ended.
    bool IsUtf8() const { return !invalid_ && carried_ == 0; }

private:
    std::array<char, 4> carry_{};
    std::size_t carried_ = 0;
    bool invalid_ = false;
    bool ended_ = false;
};

}  // namespace textfile
