#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "CasePrinter.h"
#include "NumberedLines.h"
#include "platform/ProgramError.h"
#include "textfile/FieldScanner.h"

namespace tests {

// Every byte value but the end-of-file mark, 16 times over.
inline std::string BinaryGarbage()
{
    std::string bytes;
    for (int pass = 0; pass < 16; ++pass) {
        for (int byte = 0; byte < 256; ++byte) {
            if (byte != 0x1A)
                bytes.push_back(static_cast<char>(byte));
        }
    }
    return bytes;
}

// `count` full-width blanks (U+3000), which draw no ink.
inline std::string FullWidthBlanks(std::size_t count)
{
    std::string bytes;
    bytes.reserve(count * 2);
    for (std::size_t i = 0; i < count; ++i)
        bytes += "\x81\x40";
    return bytes;
}

// A field of the schedule: the bytes the reader keeps of it (nothing: not foretold), and how it
// shows: as the good entry of that number, as a text that is none of them, or else in a way that a
// test cannot foretell.
struct ReadField {
    std::optional<std::string> text;
    std::optional<int> entry;
    bool otherText = false;
};

// Bad bytes in one data file, the other one good, and what the reader makes of them: the error, or
// else the schedule's fields from the first (a case of the position file: the good entries), or
// the position's numbers (a case of the schedule: the good place).
struct BadBytes {
    const char* Name;
    const char* file;
    std::string bytes;
    std::optional<platform::ErrorKind> error;
    std::vector<ReadField> fields;
    float top = 0, left = 0;
};

// The good schedule around `entries`: its first three, one a line.
inline std::string GoodSchedule(const std::vector<std::string>& entries)
{
    return entries.at(0) + "\r\n" + entries.at(1) + "\r\n" + entries.at(2) + "\r\n";
}

// The bad bytes that a load must take or refuse, made around four good `entries` that a test can
// tell apart where they show (whole characters of code page 932), the good place (`goodTop`,
// `goodLeft`), and another place (`top`, `left`) that a bad position file holds.
inline std::vector<BadBytes> BadDataFiles(const std::vector<std::string>& entries, int goodTop, int goodLeft, int top,
                                          int left)
{
    const auto entry = [&](int number) { return ReadField{entries.at(static_cast<std::size_t>(number)), number}; };
    const auto other = [](std::string text) { return ReadField{std::move(text), std::nullopt, true}; };
    const auto unforeseen = [](std::optional<std::string> text) {
        return ReadField{std::move(text), std::nullopt, false};
    };
    const std::vector<ReadField> good = {entry(0), entry(1), entry(2)};
    const std::string e0 = entries.at(0), e1 = entries.at(1), e2 = entries.at(2), e3 = entries.at(3);
    const std::string t = std::to_string(top), l = std::to_string(left);
    const float T = static_cast<float>(top), L = static_cast<float>(left);
    const float gT = static_cast<float>(goodTop), gL = static_cast<float>(goodLeft);
    // Ten megabytes on one line, of an entry and blanks; the entry keeps what a control can show of
    // it, cut at a character.
    const std::size_t blanks = 5 * 1024 * 1024;
    const std::string longLine = e0 + FullWidthBlanks(blanks);
    std::string keptOfLongLine = e0;
    for (std::size_t i = 0; i < (textfile::FieldScanner::KeptBytes - e0.size()) / 3; ++i)
        keptOfLongLine += "\u3000";
    std::vector<ReadField> garbage(49, unforeseen(std::nullopt));
    garbage.front() = unforeseen(std::string("\x00\x01\x02\x03\x04\x05\x06\x07\x08", 9));

    const auto schedule = [&](const char* name, std::string bytes, std::vector<ReadField> fields) {
        return BadBytes{name, "nittei.txt", std::move(bytes), std::nullopt, std::move(fields), gT, gL};
    };
    const auto position = [&](const char* name, std::string bytes, float readTop, float readLeft) {
        return BadBytes{name, "ichi.txt", std::move(bytes), std::nullopt, good, readTop, readLeft};
    };
    const auto failing = [](const char* name, const char* file, std::string bytes, platform::ErrorKind error) {
        return BadBytes{name, file, std::move(bytes), error, {}, 0, 0};
    };
    return {
        schedule("ScheduleOfBinaryGarbage", BinaryGarbage(), garbage),
        schedule("ScheduleWithNulBytes", e0 + "\r\n" + std::string("\0\0", 2) + "\r\n" + e2 + "\r\n",
                 {entry(0), unforeseen(std::string("\0\0", 2)), entry(2)}),
        // A lead byte without its second byte does not take the line end with it. Windows gives the
        // single bytes 0x80 and 0xFD to 0xFF characters of its own.
        schedule(
            "ScheduleOfInvalidCp932", e0 + "\r\n\x82\r\n\xff\xfe\x80\r\n" + e3 + "\r\n\x81",
            {entry(0), other("\uFFFD"), ReadField{std::nullopt, std::nullopt, true}, entry(3), unforeseen("\uFFFD")}),
        schedule("ScheduleWithLoneCrs", e0 + "\r" + e1 + "\r" + e2, good),
        schedule("ScheduleWithLoneLfs", e0 + "\n" + e1 + "\n" + e2 + "\n", good),
        schedule("ScheduleWithAMissingClosingQuote", "\"" + GoodSchedule(entries), good),
        schedule("ScheduleOfATenMegabyteLine", longLine + "\r\n" + e1 + "\r\n",
                 {ReadField{keptOfLongLine, 0}, entry(1)}),
        failing("ScheduleOfAHundredThousandLines", "nittei.txt", NumberedLines(100000),
                platform::ErrorKind::TooManyEntries),
        position("PositionOfBinaryGarbage", BinaryGarbage(), 0, 0),
        position("PositionWithNulBytes", "4" + std::string(1, '\0') + "8\r\n" + l + "\r\n", 4, L),
        position("PositionWithLoneCr", t + "\r" + l, T, L),
        position("PositionWithLoneLfs", t + "\n" + l + "\n", T, L),
        position("PositionWithAMissingClosingQuote", "\"" + t + "\r\n" + l + "\r\n", T, L),
        position("PositionAbc", "abc\r\nabc\r\n", 0, 0),
        // Taken as it stands: the window system says whether it can place a window there.
        position("Position1e30", "1e30\r\n" + l + "\r\n", 1e30f, L),
        position("PositionNan", "nan\r\nNaN\r\n", 0, 0),
        position("PositionInfinities", "-inf\r\ninf\r\n", 0, 0),
        position("PositionWithBlanksAround", "  " + t + "  \r\n  " + l + "  \r\n", T, L),
        position("PositionWithAComma", t + "," + l + "\r\n", T, L),
        position("PositionWithAThirdLine", t + "\r\n" + l + "\r\n1440\r\n", T, L),
        position("PositionOfATenMegabyteNumber", std::string(10 * 1024 * 1024, '9') + "\r\n" + l + "\r\n",
                 std::numeric_limits<float>::infinity(), L),
        position("PositionOfAHundredThousandLines", NumberedLines(100000), 0, 1),
        failing("PositionOfOneLine", "ichi.txt", t + "\r\n", platform::ErrorKind::InputPastEnd),
    };
}

}  // namespace tests
