#pragma once

namespace textfile {

// The bytes of code page 932 that begin a character of two, 0xF0-0xFC (its user-defined area) included,
// and those that may follow one.
inline constexpr bool IsLeadByte(unsigned char c)
{
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

inline constexpr bool IsTrailByte(unsigned char c)
{
    return c >= 0x40 && c <= 0xFC && c != 0x7F;
}

}  // namespace textfile
