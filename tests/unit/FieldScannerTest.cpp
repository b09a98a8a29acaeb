#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/BytesInMemory.h"
#include "tests/support/CaseName.h"
#include "tests/support/CasePrinter.h"
#include "textfile/FieldScanner.h"

namespace {

using tests::PrintTo;

struct FieldCase {
    const char* Name;
    std::string bytes;
    std::vector<std::string> fields;
};

constexpr std::size_t Kept = textfile::FieldScanner::KeptBytes;

std::string Repeated(const std::string& piece, std::size_t count)
{
    std::string text;
    for (std::size_t i = 0; i < count; ++i)
        text += piece;
    return text;
}

// Hands the bytes over one at a time, so that every field and every CR LF spans the scanner's
// refills of its buffer.
class ByteAtATime : public textfile::ByteSource {
public:
    explicit ByteAtATime(std::string_view bytes) : bytes_(bytes) {}
    std::size_t Read(char* buffer, std::size_t size) override { return bytes_.Read(buffer, size > 0 ? 1 : 0); }

private:
    tests::BytesInMemory bytes_;
};

std::vector<std::string> Fields(textfile::ByteSource& source)
{
    textfile::FieldScanner scanner(source);
    std::vector<std::string> fields;
    while (!scanner.AtEnd())
        fields.push_back(scanner.ReadText());
    return fields;
}

class FieldScannerTest : public testing::TestWithParam<FieldCase> {};

TEST_P(FieldScannerTest, SplitsBytesIntoFields)
{
    tests::BytesInMemory whole(GetParam().bytes);
    EXPECT_EQ(Fields(whole), GetParam().fields);
    ByteAtATime piecemeal(GetParam().bytes);
    EXPECT_EQ(Fields(piecemeal), GetParam().fields);
}

// 0x82 0xa0 is "あ"; 0x81 0x60 is "～", 0x87 0x40 is "①" in code page 932.
const FieldCase FieldCases[] = {
    {"Empty", "", {}},
    {"OneLinePerField", "a\r\nb\r\nc\r\n", {"a", "b", "c"}},
    {"NoLineEndAfterTheLast", "a\r\nb", {"a", "b"}},
    {"CommaSplitsALine", "a,b\r\nc\r\n", {"a", "b", "c"}},
    {"QuotesKeepCommas", "\"a,b\"\r\nc\r\n", {"a,b", "c"}},
    {"BlanksInFrontAreSkipped", "   a b\r\n\t c\r\n", {"a b", "c"}},
    {"BlanksAtTheEndAreDropped", "a  \r\n", {"a"}},
    {"BlanksInsideAQuoteStay", "\"  a  \"\r\n", {"  a  "}},
    {"BlankLineIsAnEmptyField", "a\r\n\r\nb\r\n", {"a", "", "b"}},
    {"TwoLineEndsAtTheEndGiveAnEmptyField", "a\r\n\r\n", {"a", ""}},
    {"AdjacentCommasGiveAnEmptyField", "a,,b\r\n", {"a", "", "b"}},
    {"CommaBeforeALineEndGivesAnEmptyField", "a,\r\nb\r\n", {"a", "", "b"}},
    {"LoneLineFeedEndsALine", "a\nb\n", {"a", "b"}},
    {"LoneCarriageReturnEndsALine", "a\rb\r", {"a", "b"}},
    {"TextAfterAClosingQuoteIsDropped", "\"a\"b,c\r\n", {"a", "c"}},
    {"QuoteInsideAnUnquotedFieldStays", "a\"b\r\n", {"a\"b"}},
    {"MissingClosingQuoteEndsAtTheLineEnd", "\"a,b\r\nc\r\n", {"a,b", "c"}},
    {"EndOfFileMarkEndsTheText", std::string("a\r\n\x1a") + "b\r\n", {"a"}},
    {"DoubleByteTextPassesAsBytes", "\x82\xa0\x81\x60\x87\x40\\\r\n", {"\x82\xa0\x81\x60\x87\x40\\"}},
    {"NulBytesStay", std::string("a\0b\r\n", 5), {std::string("a\0b", 3)}},
    // A long field keeps its first KeptBytes bytes, cut after a whole character, and the field
    // after it is read as ever.
    {"ALongFieldKeepsItsStart", Repeated("x", Kept + 100) + "\r\nb\r\n", {Repeated("x", Kept), "b"}},
    {"AFieldOfExactlyTheKeptLengthStaysWhole",
     Repeated("x", Kept - 1) + "\x82\r\n",
     {Repeated("x", Kept - 1) + "\x82"}},
    {"ACutDropsALeadByteWithoutItsSecondByte",
     "a" + Repeated("\x82\xa0", Kept) + "\r\n",
     {"a" + Repeated("\x82\xa0", Kept / 2 - 1)}},
    // 0x81 is a second byte here, though it could also lead a character.
    {"ACutFindsCharactersFromTheFieldsStart", Repeated("\x82\x81", Kept) + "\r\n", {Repeated("\x82\x81", Kept / 2)}},
    {"ALongQuotedFieldKeepsItsStart", "\"" + Repeated("x,", Kept) + "\"\r\nc\r\n", {Repeated("x,", Kept / 2), "c"}},
    {"ALongUnquotedFieldLosesBlanksAtTheEndOfWhatItKeeps", "a" + Repeated(" ", Kept) + "b\r\n", {"a"}},
};

INSTANTIATE_TEST_SUITE_P(Bytes, FieldScannerTest, testing::ValuesIn(FieldCases), tests::CaseName());

// The byte at the cut of a long field, after a run of characters of that byte and 0x40: a lead byte
// of code page 932 there has lost its second byte and goes; a byte of one character stays. Every
// lead-byte range is given by its ends and the bytes just outside them.
struct CutCase {
    const char* Name;
    unsigned char byte;
    bool lead;
};

const CutCase CutCases[] = {
    {"Ascii", 0x41, false},
    {"TheLastAscii", 0x7F, false},
    {"BelowTheFirstLeadRange", 0x80, false},
    {"TheFirstLeadByte", 0x81, true},
    {"TheEndOfTheFirstLeadRange", 0x9F, true},
    {"BetweenTheLeadRanges", 0xA0, false},
    {"TheFirstHalfWidthKatakana", 0xA1, false},
    {"TheLastHalfWidthKatakana", 0xDF, false},
    {"TheSecondLeadRange", 0xE0, true},
    {"TheEndOfTheSecondLeadRange", 0xEF, true},
    {"TheUserDefinedArea", 0xF0, true},
    {"TheEndOfTheUserDefinedArea", 0xFC, true},
    {"PastTheUserDefinedArea", 0xFD, false},
    {"TheLastByte", 0xFF, false},
};

class FieldScannerCutTest : public testing::TestWithParam<CutCase> {};

TEST_P(FieldScannerCutTest, KeepsTheByteAtTheCutOnlyWhereItIsACharacterOfItsOwn)
{
    const CutCase& c = GetParam();
    const std::string character{static_cast<char>(c.byte), '\x40'};
    // After "a", the pairs run at odd offsets, so the last kept byte is the first of a pair.
    const std::string bytes = "a" + Repeated(character, Kept) + "\r\nb\r\n";
    std::string kept = "a" + Repeated(character, Kept / 2 - 1);
    if (!c.lead)
        kept += static_cast<char>(c.byte);
    tests::BytesInMemory whole(bytes);
    EXPECT_EQ(Fields(whole), (std::vector<std::string>{kept, "b"}));
    ByteAtATime piecemeal(bytes);
    EXPECT_EQ(Fields(piecemeal), (std::vector<std::string>{kept, "b"}));
}

INSTANTIATE_TEST_SUITE_P(Bytes, FieldScannerCutTest, testing::ValuesIn(CutCases), tests::CaseName());

struct NumberCase {
    const char* Name;
    std::string bytes;
    std::vector<float> numbers;
};

std::vector<float> Numbers(textfile::ByteSource& source)
{
    textfile::FieldScanner scanner(source);
    std::vector<float> numbers;
    while (!scanner.AtEnd())
        numbers.push_back(scanner.ReadNumber());
    return numbers;
}

class NumberFieldTest : public testing::TestWithParam<NumberCase> {};

// Number fields end at a blank too, so that "480 960" holds two numbers. Handed over a byte at a
// time, a number is read on across the scanner's refills.
TEST_P(NumberFieldTest, SplitsBytesIntoNumberFields)
{
    tests::BytesInMemory whole(GetParam().bytes);
    EXPECT_EQ(Numbers(whole), GetParam().numbers);
    ByteAtATime piecemeal(GetParam().bytes);
    EXPECT_EQ(Numbers(piecemeal), GetParam().numbers);
}

const NumberCase NumberCases[] = {
    {"Lines", "960\r\n480\r\n", {960, 480}},
    {"Comma", "960,480\r\n", {960, 480}},
    {"Blanks", "  960  \r\n  480  \r\n", {960, 480}},
    {"BlankBetween", "960 480\r\n", {960, 480}},
    {"BlankAndComma", "960 , 480\r\n", {960, 480}},
    {"Quoted", "\"960\"\r\n", {960}},
    {"QuotedWithAnExponent", "\"-1.5e+2\"x,480\r\n", {-150, 480}},
    {"EveryPartOfANumber", "-001.250e+0002\r\n.5E-1\r\n", {-125, 0.05f}},
    {"TextAfterTheNumberIsPassedOver", "480abc1 960\r\n12e+\r\n", {480, 960, 12}},
    {"LongRunsOfZeros", Repeated("0", 3 * Kept) + "480." + Repeated("0", 3 * Kept) + "\r\n", {480}},
};

INSTANTIATE_TEST_SUITE_P(Bytes, NumberFieldTest, testing::ValuesIn(NumberCases), tests::CaseName());

}  // namespace
