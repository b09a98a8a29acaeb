// Feeds any bytes to the schedule reader as the schedule file, through the decision of its encoding
// and every decoder: marks of UTF-8 and UTF-16, UTF-8 without one, code page 932. Besides running
// clean under the sanitizers, a reading stores at most 366 entries, the count it returns is the
// number of entries it overwrote, every entry is valid UTF-8 of at most the kept length, and it
// stores the fields that the decoder and the field scanner find in the same bytes in memory.

#include <cmath>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "platform/ProgramDirectory.h"
#include "platform/ProgramError.h"
#include "schedule/ReadSchedule.h"
#include "schedule/ScheduleEntries.h"
#include "tests/support/BytesInMemory.h"
#include "textfile/FieldScanner.h"
#include "textfile/TextDecoder.h"
#include "textfile/Unicode.h"

namespace {

using schedule::ScheduleEntries;

// No field holds a line end, so this text marks an entry that the reading left alone.
const std::string Untouched = "\n";

void CheckField(const std::string& field)
{
    fuzz::Require(field.find_first_of("\r\n\x1a") == std::string::npos,
                  "a field holds a line end or an end-of-file mark");
    fuzz::Require(field.size() <= textfile::FieldScanner::KeptBytes, "a field is longer than an entry keeps");
    for (std::string_view rest = field; !rest.empty();) {
        const textfile::Utf8Step step = textfile::NextUtf8(rest);
        fuzz::Require(step.valid, "a field is no valid UTF-8");
        rest.remove_prefix(step.length);
    }
}

// The same bytes in memory, handed over a few at a time: the fields that the reading should have
// stored.
void CheckAgainstScanner(std::string_view bytes, const ScheduleEntries& entries, std::int32_t count, bool tooMany)
{
    tests::BytesInMemory source(bytes, 7);
    textfile::TextDecoder decoder(source);
    textfile::FieldScanner scanner(decoder, textfile::FieldScanner::Form::Utf8);
    for (std::int32_t i = 0; i < count; ++i) {
        fuzz::Require(!scanner.AtEnd(), "the reading stored more fields than the bytes hold");
        fuzz::Require(scanner.ReadText() == entries.At(i), "an entry differs from its field");
    }
    fuzz::Require(scanner.AtEnd() != tooMany, "the reading stopped before the end or ran past it");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes = fuzz::AsText(data, size);
    fuzz::WriteScratchFile(platform::ScheduleFileName, bytes);

    static ScheduleEntries entries;
    for (std::int32_t i = 0; i < ScheduleEntries::Capacity; ++i)
        entries.Store(i, Untouched);

    std::int32_t count = ScheduleEntries::Capacity;
    bool tooMany = false;
    try {
        const float entryCount = schedule::ReadSchedule(fuzz::ScratchFilePath(), entries);
        fuzz::Require(
            entryCount == std::trunc(entryCount) && entryCount >= 0 && entryCount <= ScheduleEntries::Capacity,
            "the entry count is not a whole number from 0 to 366");
        count = static_cast<std::int32_t>(entryCount);
    } catch (const platform::ProgramError& error) {
        fuzz::Require(error.Kind() == platform::ErrorKind::TooManyEntries,
                      "a readable schedule file failed other than by holding too many fields");
        tooMany = true;
    }

    std::size_t storedBytes = 0;
    for (std::int32_t i = 0; i < ScheduleEntries::Capacity; ++i) {
        const std::string& entry = entries.At(i);
        fuzz::Require((entry == Untouched) == (i >= count), "the entry count is not the number of entries stored");
        if (i < count) {
            CheckField(entry);
            storedBytes += entry.size();
        }
    }
    // A byte of the file gives at most three of UTF-8: a half-width katakana, a replacement character.
    fuzz::Require(storedBytes <= 3 * size, "the entries hold more bytes than the file could give");
    CheckAgainstScanner(bytes, entries, count, tooMany);
    return 0;
}
