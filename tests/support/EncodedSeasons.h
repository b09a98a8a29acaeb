#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "CasePrinter.h"

namespace tests {

// UTF-16 with its mark, of a text given as UTF-16 already.
inline std::string Utf16WithMark(std::u16string_view text, bool bigEndian)
{
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char16_t unit : text) {
        const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
        bytes += bigEndian ? std::string{high, low} : std::string{low, high};
    }
    return bytes;
}

// A short season with commas, a quoted field, blanks, a tab, half-width katakana, the characters
// whose second byte in code page 932 is 0x5C (表, ソ, 能) and a backslash of its own, as each
// editor saves it.
#define BRIMSEL_TEST_SEASON "4/7(火) ｵｳﾙｽﾞ,表\r\n\"ソ能, 市民\"\r\n  試合なし  \r\n\r\n4/8(水)\t ,\"a\"b\r\nC:\\x\r\n"

struct EncodedSeason {
    const char* Name;
    std::string bytes;
};

inline std::vector<EncodedSeason> EncodedSeasons()
{
    return {
        {"CodePage932",
         "4/7(\x89\xce) \xb5\xb3\xd9\xbd\xde,\x95\x5c\r\n"
         "\"\x83\x5c\x94\x5c, \x8e"
         "s\x96\xaf\"\r\n"
         "  \x8e\x8e\x8d\x87\x82\xc8\x82\xb5  \r\n\r\n"
         "4/8(\x90\x85)\t ,\"a\"b\r\n"
         "C:\\x\r\n"},
        {"Utf8", BRIMSEL_TEST_SEASON},
        {"Utf8WithAMark", "\xEF\xBB\xBF" BRIMSEL_TEST_SEASON},
        {"Utf16LittleEndian", Utf16WithMark(u"" BRIMSEL_TEST_SEASON, false)},
        {"Utf16BigEndian", Utf16WithMark(u"" BRIMSEL_TEST_SEASON, true)},
    };
}

// The entries of that season, as the program keeps them.
inline const std::vector<std::string> EncodedSeasonEntries = {"4/7(火) ｵｳﾙｽﾞ", "表", "ソ能, 市民", "試合なし", "",
                                                              "4/8(水)",       "a",  "C:\\x"};

}  // namespace tests
