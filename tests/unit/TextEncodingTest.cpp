// The schedule as editors save it: code page 932, UTF-8 with or without a mark, UTF-16 in either
// byte order with a mark. The encoding is decided, the fields split on characters, and the
// entries all come out as UTF-8.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "schedule/ReadSchedule.h"
#include "tests/support/BytesInMemory.h"
#include "tests/support/CaseName.h"
#include "tests/support/CasePrinter.h"
#include "tests/support/EncodedSeasons.h"
#include "tests/support/TestFiles.h"
#include "textfile/Cp932Text.h"
#include "textfile/FieldScanner.h"
#include "textfile/TextDecoder.h"

namespace {

using tests::PrintTo;
using textfile::TextEncoding;

std::string Repeated(std::string_view piece, std::size_t count)
{
    std::string text;
    for (std::size_t i = 0; i < count; ++i)
        text += piece;
    return text;
}

// Takes the bytes the whole way, through a real file and ReadSchedule, and gives back as many
// entries as the returned count says.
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

class EncodedSeasonTest : public testing::TestWithParam<tests::EncodedSeason> {};

// Each encoding is compared with one shared list, so the encodings also agree with one another.
TEST_P(EncodedSeasonTest, TheSameSeasonInEveryEncodingGivesTheSameEntries)
{
    EXPECT_EQ(Entries(GetParam().bytes), tests::EncodedSeasonEntries);
}

INSTANTIATE_TEST_SUITE_P(Encodings, EncodedSeasonTest, testing::ValuesIn(tests::EncodedSeasons()), tests::CaseName());

// One byte short of 4096: a three-byte character put after it has its first byte at offset 4095
// and the other two beyond the 4096-byte boundary.
const std::string Ascii4095 = Repeated("a", 4095);

struct DecisionCase {
    const char* Name;
    std::string bytes;
    TextEncoding encoding;
};

// A mark decides at once, even when invalid bytes follow it. Without one, the text counts as UTF-8
// only if it holds a character beyond ASCII and is valid throughout; anything else is code page
// 932. The byte 0x1a ends the text, so what follows it counts neither for UTF-8 nor against it. In
// the case of the sequence that the buffer cuts, 3 + 4092 bytes put 0xE8 at offset 4095 and the
// "A" that breaks it at 4096.
const DecisionCase DecisionCases[] = {
    {"AnEmptyFile", "", TextEncoding::Cp932},
    {"AsciiOnly", "a,b\r\n", TextEncoding::Cp932},
    {"CodePage932", "\x95\x5c\r\n", TextEncoding::Cp932},
    {"Utf8WithoutAMark", "表\r\n", TextEncoding::Utf8},
    {"TheUtf8Mark",
     "\xEF\xBB\xBF"
     "a\r\n",
     TextEncoding::Utf8},
    {"TheUtf8MarkAlone", "\xEF\xBB\xBF", TextEncoding::Utf8},
    {"TheUtf8MarkBeforeCodePage932", "\xEF\xBB\xBF\x95\x5c", TextEncoding::Utf8},
    {"TheUtf16LittleEndianMark",
     "\xFF\xFE"
     "a",
     TextEncoding::Utf16LittleEndian},
    {"TheUtf16BigEndianMark", "\xFE\xFF", TextEncoding::Utf16BigEndian},
    {"ACutUtf8Mark", "\xEF\xBB", TextEncoding::Cp932},
    // Half-width ﾃ｣ in code page 932 happens to be valid UTF-8, and reads as such.
    {"CodePage932ThatIsValidUtf8", "\xC3\xA3\r\n", TextEncoding::Utf8},
    {"Utf8CutInTheMiddleOfASequence", "表\xE8\xA1", TextEncoding::Cp932},
    {"Utf8WithOneInvalidByteFarOn", "表" + Repeated("a", 10000) + "\xFF", TextEncoding::Cp932},
    {"Utf8WithCodePage932FarOn", "表" + Repeated("a", 10000) + "\x95\x5c", TextEncoding::Cp932},
    {"Utf8AcrossTheReadersBuffer", Ascii4095 + "表", TextEncoding::Utf8},
    {"Utf8CutAtTheEndOfABuffer", Ascii4095 + "\xE8\xA1", TextEncoding::Cp932},
    {"ASequenceThatTheBufferCutsAndTheNextByteBreaks", "表" + Repeated("a", 4092) + "\xE8" + "A", TextEncoding::Cp932},
    {"AnythingAfterTheEndOfFileMark", "表\x1a\xFF", TextEncoding::Utf8},
    {"Utf8AfterTheEndOfFileMarkAlone", "a\x1a表", TextEncoding::Cp932},
    {"AnOverlongForm", "\xC0\xAF", TextEncoding::Cp932},
    {"AnOverlongFormOfThreeBytes", "\xE0\x80\xAF", TextEncoding::Cp932},
    {"AnOverlongFormOfFourBytes", "\xF0\x80\x80\xAF", TextEncoding::Cp932},
    {"ALeadByteBeyondTheRange", "\xF5\x80\x80\x80", TextEncoding::Cp932},
    {"TheLeastCharacterOfTwoBytes", "\xC2\x80", TextEncoding::Utf8},
    {"ASurrogateInUtf8", "\xED\xA0\x80", TextEncoding::Cp932},
    {"BeyondU10FFFF", "\xF4\x90\x80\x80", TextEncoding::Cp932},
    {"TheLargestCharacter", "\xF4\x8F\xBF\xBF", TextEncoding::Utf8},
};

class EncodingDecisionTest : public testing::TestWithParam<DecisionCase> {};

// The encoding as the decoder decides it, with the text handed over whole and a byte at a time.
TEST_P(EncodingDecisionTest, IsDecidedByTheMarkOrElseByTheWholeText)
{
    const DecisionCase& c = GetParam();
    // Pieces of one byte split every mark and every sequence, so the decision must not depend on
    // how the bytes arrive.
    for (const std::size_t piece : {SIZE_MAX, std::size_t{1}}) {
        SCOPED_TRACE(piece == 1 ? "a byte at a time" : "whole");
        tests::BytesInMemory bytes(c.bytes, piece);
        textfile::TextDecoder decoder(bytes);
        std::array<char, 4096> buffer;
        // The encoding is asked for only once the text is read to its end, because a byte far on
        // can still rule out UTF-8. The decoded text itself is not compared here.
        while (decoder.Read(buffer.data(), buffer.size()) > 0) {
        }
        EXPECT_EQ(decoder.Encoding(), c.encoding);
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, EncodingDecisionTest, testing::ValuesIn(DecisionCases), tests::CaseName());

// Characters that code page 932 lacks, and sequences that are invalid in their encoding, each of
// which shows as one replacement character.
const std::string Replacement = "\uFFFD";

struct ReplacementCase {
    const char* Name;
    std::string bytes;
    std::vector<std::string> entries;
};

// Bytes that include NUL are given with their length, since a string made from the bare literal
// would stop at the first NUL. Literals are split after an escape where the next letter is a
// hexadecimal digit, which would otherwise become part of the escape. The cases across the buffer
// put a character on both sides of offset 4096: with UTF-16, 2 bytes of mark, 4090 of letters and
// 2 of comma leave the high surrogate at 4094 and the low one at 4096. In the last case a NUL
// stands between the carriage return and the line feed, so each ends an entry of its own.
const ReplacementCase ReplacementCases[] = {
    {"BeyondCodePage932InUtf8", "⚾,𠮷,①\r\n", {"⚾", "𠮷", "①"}},
    {"BeyondCodePage932InUtf16", tests::Utf16WithMark(u"⚾,𠮷,①\r\n", false), {"⚾", "𠮷", "①"}},
    {"TheMarkIsNoPartOfTheFirstEntry",
     "\xEF\xBB\xBF"
     "a\r\n",
     {"a"}},
    {"AMarkAlone", "\xFF\xFE", {}},
    {"ALoneHighSurrogate",
     std::string("\xFF\xFE\x3D\xD8"
                 "A\0",
                 6),
     {Replacement + "A"}},
    {"AHighSurrogateBeforeACharacterAboveTheSurrogates", "\xFF\xFE\x3D\xD8\x71\xFF", {Replacement + "ｱ"}},
    {"ALoneLowSurrogate",
     std::string("\xFF\xFE\x00\xDC"
                 "A\0",
                 6),
     {Replacement + "A"}},
    {"AHighSurrogateAtTheEnd",
     std::string("\xFF\xFE"
                 "A\0\x3D\xD8",
                 6),
     {"A" + Replacement}},
    {"AHighSurrogateBeforeALineEnd", std::string("\xFE\xFF\xD8\x3D\0\r\0\n\0B", 10), {Replacement, "B"}},
    {"AnOddLastByteOfUtf16",
     std::string("\xFF\xFE"
                 "A\0B",
                 5),
     {"A" + Replacement}},
    {"ACutUtf8SequenceAtTheEnd",
     "\xEF\xBB\xBF"
     "a\xE8\xA1",
     {"a" + Replacement}},
    {"ACutUtf8SequenceBeforeAComma",
     "\xEF\xBB\xBF"
     "a\xFF"
     "b\r\n\xE8\xA1,c",
     {"a" + Replacement + "b", Replacement, "c"}},
    {"ACharacterOfCodePage932AcrossTheReadersBuffer", Repeated("a", 4094) + ",\x95\x5c", {Repeated("a", 4094), "表"}},
    {"ASurrogatePairAcrossTheReadersBuffer",
     tests::Utf16WithMark(std::u16string(2045, u'a') + u",𠮷", false),
     {Repeated("a", 2045), "𠮷"}},
    {"AUtf8SequenceAcrossTheReadersBuffer", "\xEF\xBB\xBF" + Repeated("a", 4091) + ",表", {Repeated("a", 4091), "表"}},
    {"ANulCharacterOfUtf16",
     std::string("\xFF\xFE"
                 "a\0\0\0",
                 6),
     {std::string("a\0", 2)}},
    {"Utf16WithoutAMarkIsCodePage932",
     std::string("a\0\r\0\n\0", 6),
     {std::string("a\0", 2), std::string(1, '\0'), std::string(1, '\0')}},
};

class ReplacementTest : public testing::TestWithParam<ReplacementCase> {};

// The comparison covers the number of entries too, so an invalid sequence must not swallow the
// comma or line end after it.
TEST_P(ReplacementTest, ShowsEveryCharacterAndAnInvalidSequenceAsOneReplacement)
{
    EXPECT_EQ(Entries(GetParam().bytes), GetParam().entries);
}

INSTANTIATE_TEST_SUITE_P(Texts, ReplacementTest, testing::ValuesIn(ReplacementCases), tests::CaseName());

// An entry keeps its first KeptBytes bytes of UTF-8, cut after a whole character, whatever the
// encoding of the file; the next entry is read as ever.
constexpr std::size_t Kept = textfile::FieldScanner::KeptBytes;
// Four bytes and three bytes in UTF-8, so that the limit can fall inside a character.
const std::string Yoshi = "𠮷", Hyo = "表";

// The single "a" in front shifts the four-byte characters, so that none of them ends exactly at a
// limit that is a multiple of 4.
std::u16string Yoshis()
{
    std::u16string yoshis = u"a";
    for (int i = 0; i < 2000; ++i)
        yoshis += u"𠮷";
    return yoshis;
}

struct LongEntryCase {
    const char* Name;
    std::string bytes;
    std::string kept;
};

// The limit counts bytes of UTF-8, not bytes of the file: in code page 932 the character takes two
// bytes, but three once decoded. The counts for four-byte characters hold for a limit that is a
// multiple of 4. With a limit of 16, "a" and three of them make 13 bytes and a fourth would make
// 17, hence 16 / 4 - 1 = 3; "ab" with three-byte characters keeps (16 - 2) / 3 = 4 of them, 14
// bytes.
const LongEntryCase LongEntryCases[] = {
    {"FourBytesACharacterInUtf8", "a" + Repeated(Yoshi, 2000) + "\r\nb\r\n", "a" + Repeated(Yoshi, Kept / 4 - 1)},
    {"ASurrogatePairInUtf16", tests::Utf16WithMark(Yoshis() + u"\r\nb\r\n", false),
     "a" + Repeated(Yoshi, Kept / 4 - 1)},
    {"ThreeBytesACharacterInUtf8", "ab" + Repeated(Hyo, 2000) + "\r\nb\r\n", "ab" + Repeated(Hyo, (Kept - 2) / 3)},
    {"CodePage932", "a" + Repeated("\x95\x5c", 3000) + "\r\nb\r\n", "a" + Repeated(Hyo, (Kept - 1) / 3)},
};

class LongEntryTest : public testing::TestWithParam<LongEntryCase> {};

TEST_P(LongEntryTest, ALongEntryKeepsItsStartCutAfterAWholeCharacter)
{
    // The "b" shows that the rest of the long entry is skipped up to its line end and does not
    // turn into an entry of its own.
    EXPECT_EQ(Entries(GetParam().bytes), (std::vector<std::string>{GetParam().kept, "b"}));
}

INSTANTIATE_TEST_SUITE_P(Encodings, LongEntryTest, testing::ValuesIn(LongEntryCases), tests::CaseName());

// The system's decoder of code page 932, on both builds, with the bytes that make no character.
struct Cp932Case {
    const char* Name;
    std::string bytes;
    std::string text;
};

// A lead byte without a valid second byte is replaced alone, so the blank after 0x82 survives,
// while the unassigned pair 0x85 0x40 becomes one replacement for both bytes.
const Cp932Case Cp932Cases[] = {
    {"TheFullWidthTilde", "\x81\x60", "～"},  // U+FF5E, not the wave dash of Shift_JIS
    {"ACircledDigit", "\x87\x40", "①"},
    {"ABackslash", "\x5c", "\\"},
    {"Delete", "\x7f", "\x7f"},
    {"HalfWidthKatakana", "\xc3\xa3", "ﾃ｣"},
    {"TheProgramsOwnText", "\x8a\xfa\x8a\xd4\x8a\x4f\x82\xc5\x82\xb7\x81\x42", "期間外です。"},
    {"ALoneLeadByte", "\x82", "\uFFFD"},
    {"ALeadByteBeforeABlank", "a\x82\x20", "a\uFFFD "},
    {"AnUnassignedCharacter", "\x85\x40", "\uFFFD"},
    {"NulBytes", std::string("a\0b", 3), std::string("a\0b", 3)},
};

class Cp932Test : public testing::TestWithParam<Cp932Case> {};

// The bytes go straight to the decoder of code page 932, with no decision about the encoding
// first. That is why 0xC3 0xA3 gives two half-width characters here, although a file holding them
// is taken for UTF-8.
TEST_P(Cp932Test, CodePage932IsDecodedAsWindowsDecodesIt)
{
    std::string text;
    textfile::AppendCp932(GetParam().bytes, text);
    EXPECT_EQ(text, GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Bytes, Cp932Test, testing::ValuesIn(Cp932Cases), tests::CaseName());

}  // namespace
