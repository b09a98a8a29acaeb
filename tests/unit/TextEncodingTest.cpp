// The schedule as editors save it: code page 932, UTF-8 with or without a mark, UTF-16 in either
// byte order with a mark. The encoding is decided, the fields split on characters, and the
// entries all come out as UTF-8.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "BytesInMemory.h"
#include "EncodedSeasons.h"
#include "TestFiles.h"
#include "schedule/ReadSchedule.h"
#include "textfile/Cp932Text.h"
#include "textfile/FieldScanner.h"
#include "textfile/TextDecoder.h"

namespace {

using textfile::TextEncoding;

std::string Repeated(std::string_view piece, std::size_t count)
{
    std::string text;
    for (std::size_t i = 0; i < count; ++i)
        text += piece;
    return text;
}

std::vector<std::string> Entries(const std::string& bytes)
{
    const tests::TestDirectory directory;
    directory.Write("nittei.txt", bytes);
    schedule::ScheduleEntries entries;
    const float count = schedule::ReadSchedule(tests::FilePathOf(directory.Path()), entries);
    std::vector<std::string> read;
    for (int i = 0; i < static_cast<int>(count); ++i)
        read.push_back(entries.At(i));
    return read;
}

TEST(TextEncoding, TheSameSeasonInEveryEncodingGivesTheSameEntries)
{
    for (const tests::EncodedSeason& season : tests::EncodedSeasons()) {
        SCOPED_TRACE(season.Name);
        EXPECT_EQ(Entries(season.bytes), tests::EncodedSeasonEntries);
    }
}

// The encoding as the decoder decides it, with the text handed over whole and a byte at a time.
TEST(TextEncoding, IsDecidedByTheMarkOrElseByTheWholeText)
{
    const std::string ascii4095 = Repeated("a", 4095);
    const struct {
        const char* Name;
        std::string bytes;
        TextEncoding encoding;
    } cases[] = {
        {"an empty file", "", TextEncoding::Cp932},
        {"ASCII only", "a,b\r\n", TextEncoding::Cp932},
        {"code page 932", "\x95\x5c\r\n", TextEncoding::Cp932},
        {"UTF-8 without a mark", "表\r\n", TextEncoding::Utf8},
        {"the UTF-8 mark",
         "\xEF\xBB\xBF"
         "a\r\n",
         TextEncoding::Utf8},
        {"the UTF-8 mark alone", "\xEF\xBB\xBF", TextEncoding::Utf8},
        {"the UTF-8 mark before code page 932", "\xEF\xBB\xBF\x95\x5c", TextEncoding::Utf8},
        {"the UTF-16 little endian mark",
         "\xFF\xFE"
         "a",
         TextEncoding::Utf16LittleEndian},
        {"the UTF-16 big endian mark", "\xFE\xFF", TextEncoding::Utf16BigEndian},
        {"a cut UTF-8 mark", "\xEF\xBB", TextEncoding::Cp932},
        // Half-width ﾃ｣ in code page 932 happens to be valid UTF-8, and reads as such.
        {"code page 932 that is valid UTF-8", "\xC3\xA3\r\n", TextEncoding::Utf8},
        {"UTF-8 cut in the middle of a sequence", "表\xE8\xA1", TextEncoding::Cp932},
        {"UTF-8 with one invalid byte far on", "表" + Repeated("a", 10000) + "\xFF", TextEncoding::Cp932},
        {"UTF-8 with code page 932 far on", "表" + Repeated("a", 10000) + "\x95\x5c", TextEncoding::Cp932},
        {"UTF-8 across the reader's buffer", ascii4095 + "表", TextEncoding::Utf8},
        {"UTF-8 cut at the end of a buffer", ascii4095 + "\xE8\xA1", TextEncoding::Cp932},
        {"a sequence that the buffer cuts and the next byte breaks", "表" + Repeated("a", 4092) + "\xE8" + "A",
         TextEncoding::Cp932},
        {"anything after the end-of-file mark", "表\x1a\xFF", TextEncoding::Utf8},
        {"UTF-8 after the end-of-file mark alone", "a\x1a表", TextEncoding::Cp932},
        {"an overlong form", "\xC0\xAF", TextEncoding::Cp932},
        {"an overlong form of three bytes", "\xE0\x80\xAF", TextEncoding::Cp932},
        {"an overlong form of four bytes", "\xF0\x80\x80\xAF", TextEncoding::Cp932},
        {"a lead byte beyond the range", "\xF5\x80\x80\x80", TextEncoding::Cp932},
        {"the least character of two bytes", "\xC2\x80", TextEncoding::Utf8},
        {"a surrogate in UTF-8", "\xED\xA0\x80", TextEncoding::Cp932},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", TextEncoding::Cp932},
        {"the largest character", "\xF4\x8F\xBF\xBF", TextEncoding::Utf8},
    };
    for (const auto& c : cases) {
        for (const std::size_t piece : {SIZE_MAX, std::size_t{1}}) {
            SCOPED_TRACE(std::string(c.Name) + (piece == 1 ? ", a byte at a time" : ""));
            tests::BytesInMemory bytes(c.bytes, piece);
            textfile::TextDecoder decoder(bytes);
            std::array<char, 4096> buffer;
            while (decoder.Read(buffer.data(), buffer.size()) > 0) {
            }
            EXPECT_EQ(decoder.Encoding(), c.encoding);
        }
    }
}

// Characters that code page 932 lacks, and sequences that are invalid in their encoding, each of
// which shows as one replacement character.
TEST(TextEncoding, ShowsEveryCharacterAndAnInvalidSequenceAsOneReplacement)
{
    const std::string fffd = "\uFFFD";
    const struct {
        const char* Name;
        std::string bytes;
        std::vector<std::string> entries;
    } cases[] = {
        {"beyond code page 932 in UTF-8", "⚾,𠮷,①\r\n", {"⚾", "𠮷", "①"}},
        {"beyond code page 932 in UTF-16", tests::Utf16WithMark(u"⚾,𠮷,①\r\n", false), {"⚾", "𠮷", "①"}},
        {"the mark is no part of the first entry",
         "\xEF\xBB\xBF"
         "a\r\n",
         {"a"}},
        {"a mark alone", "\xFF\xFE", {}},
        {"a lone high surrogate",
         std::string("\xFF\xFE\x3D\xD8"
                     "A\0",
                     6),
         {fffd + "A"}},
        {"a high surrogate before a character above the surrogates", "\xFF\xFE\x3D\xD8\x71\xFF", {fffd + "ｱ"}},
        {"a lone low surrogate",
         std::string("\xFF\xFE\x00\xDC"
                     "A\0",
                     6),
         {fffd + "A"}},
        {"a high surrogate at the end",
         std::string("\xFF\xFE"
                     "A\0\x3D\xD8",
                     6),
         {"A" + fffd}},
        {"a high surrogate before a line end", std::string("\xFE\xFF\xD8\x3D\0\r\0\n\0B", 10), {fffd, "B"}},
        {"an odd last byte of UTF-16",
         std::string("\xFF\xFE"
                     "A\0B",
                     5),
         {"A" + fffd}},
        {"a cut UTF-8 sequence at the end",
         "\xEF\xBB\xBF"
         "a\xE8\xA1",
         {"a" + fffd}},
        {"a cut UTF-8 sequence before a comma",
         "\xEF\xBB\xBF"
         "a\xFF"
         "b\r\n\xE8\xA1,c",
         {"a" + fffd + "b", fffd, "c"}},
        {"a character of code page 932 across the reader's buffer",
         Repeated("a", 4094) + ",\x95\x5c",
         {Repeated("a", 4094), "表"}},
        {"a surrogate pair across the reader's buffer",
         tests::Utf16WithMark(std::u16string(2045, u'a') + u",𠮷", false),
         {Repeated("a", 2045), "𠮷"}},
        {"a UTF-8 sequence across the reader's buffer",
         "\xEF\xBB\xBF" + Repeated("a", 4091) + ",表",
         {Repeated("a", 4091), "表"}},
        {"a NUL character of UTF-16",
         std::string("\xFF\xFE"
                     "a\0\0\0",
                     6),
         {std::string("a\0", 2)}},
        {"UTF-16 without a mark is code page 932",
         std::string("a\0\r\0\n\0", 6),
         {std::string("a\0", 2), std::string(1, '\0'), std::string(1, '\0')}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(Entries(c.bytes), c.entries);
    }
}

// An entry keeps its first KeptBytes bytes of UTF-8, cut after a whole character, whatever the
// encoding of the file; the next entry is read as ever.
TEST(TextEncoding, ALongEntryKeepsItsStartCutAfterAWholeCharacter)
{
    constexpr std::size_t Kept = textfile::FieldScanner::KeptBytes;
    const std::string yoshi = "𠮷", hyo = "表";
    std::u16string yoshis = u"a";
    for (int i = 0; i < 2000; ++i)
        yoshis += u"𠮷";
    const struct {
        const char* Name;
        std::string bytes;
        std::string kept;
    } cases[] = {
        {"four bytes a character in UTF-8", "a" + Repeated(yoshi, 2000) + "\r\nb\r\n",
         "a" + Repeated(yoshi, Kept / 4 - 1)},
        {"a surrogate pair in UTF-16", tests::Utf16WithMark(yoshis + u"\r\nb\r\n", false),
         "a" + Repeated(yoshi, Kept / 4 - 1)},
        {"three bytes a character in UTF-8", "ab" + Repeated(hyo, 2000) + "\r\nb\r\n",
         "ab" + Repeated(hyo, (Kept - 2) / 3)},
        {"code page 932", "a" + Repeated("\x95\x5c", 3000) + "\r\nb\r\n", "a" + Repeated(hyo, (Kept - 1) / 3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(Entries(c.bytes), (std::vector<std::string>{c.kept, "b"}));
    }
}

// The system's decoder of code page 932, on both builds, with the bytes that make no character.
TEST(TextEncoding, CodePage932IsDecodedAsWindowsDecodesIt)
{
    const struct {
        std::string bytes;
        std::string text;
    } cases[] = {
        {"\x81\x60", "～"},  // U+FF5E, not the wave dash of Shift_JIS
        {"\x87\x40", "①"},
        {"\x5c", "\\"},
        {"\x7f", "\x7f"},
        {"\xc3\xa3", "ﾃ｣"},
        {"\x8a\xfa\x8a\xd4\x8a\x4f\x82\xc5\x82\xb7\x81\x42", "期間外です。"},
        {"\x82", "\uFFFD"},
        {"a\x82\x20", "a\uFFFD "},
        {"\x85\x40", "\uFFFD"},
        {std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string text;
        textfile::AppendCp932(c.bytes, text);
        EXPECT_EQ(text, c.text);
    }
}

}  // namespace
