#include "textfile/Unicode.h"

#include <algorithm>

namespace textfile {

namespace {

constexpr char EndOfFileMark = 0x1A;

unsigned char Byte(std::string_view bytes, std::size_t index)
{
    return static_cast<unsigned char>(bytes[index]);
}

// The length of the sequence that `lead` begins, 0 for a byte that begins none.
std::size_t SequenceLength(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

// Whether `second` may follow `lead`: the ranges beside 0x80-0xBF keep out overlong forms,
// surrogates and values beyond U+10FFFF.
bool MayFollow(unsigned char lead, unsigned char second)
{
    switch (lead) {
    case 0xE0: return second >= 0xA0 && second <= 0xBF;
    case 0xED: return second >= 0x80 && second <= 0x9F;
    case 0xF0: return second >= 0x90 && second <= 0xBF;
    case 0xF4: return second >= 0x80 && second <= 0x8F;
    default: return second >= 0x80 && second <= 0xBF;
    }
}

bool IsContinuation(unsigned char c)
{
    return (c & 0xC0) == 0x80;
}

}  // namespace

Utf8Step NextUtf8(std::string_view bytes)
{
    const unsigned char lead = Byte(bytes, 0);
    const std::size_t length = SequenceLength(lead);
    if (length == 0)
        return {1, false};
    for (std::size_t i = 1; i < length; ++i) {
        if (i == bytes.size())
            return {0, false};
        const unsigned char c = Byte(bytes, i);
        if (i == 1 ? !MayFollow(lead, c) : !IsContinuation(c))
            return {i, false};
    }
    return {length, true};
}

std::size_t DecodeUtf8(std::string_view bytes, bool atEnd, std::string& out)
{
    // Valid text goes on in runs, as long as they last: most of a schedule is.
    std::size_t run = 0, next = 0;
    const auto replace = [&](std::size_t length) {
        out.append(bytes.data() + run, next - run);
        out.append(ReplacementCharacter);
        next += length;
        run = next;
    };
    while (next < bytes.size()) {
        if (Byte(bytes, next) < 0x80) {
            ++next;
            continue;
        }
        const Utf8Step step = NextUtf8(bytes.substr(next));
        if (step.valid) {
            next += step.length;
        } else if (step.length > 0) {
            replace(step.length);
        } else if (atEnd) {
            replace(bytes.size() - next);
        } else {
            break;
        }
    }
    out.append(bytes.data() + run, next - run);
    return next;
}

std::size_t DecodeUtf16(std::string_view bytes, bool bigEndian, bool atEnd, std::string& out)
{
    const auto unit = [&](std::size_t at) -> char32_t {
        const unsigned first = Byte(bytes, at), second = Byte(bytes, at + 1);
        return bigEndian ? (first << 8 | second) : (second << 8 | first);
    };
    // A unit gives at most three bytes, a pair of two four, an odd last byte three.
    const std::size_t start = out.size();
    out.resize(start + (bytes.size() / 2 + 1) * 3);
    char* put = out.data() + start;
    const auto replace = [&put] { put = std::copy(ReplacementCharacter.begin(), ReplacementCharacter.end(), put); };
    std::size_t next = 0;
    while (bytes.size() - next >= 2) {
        const char32_t code = unit(next);
        if (code >= 0xD800 && code <= 0xDBFF) {
            if (bytes.size() - next < 4) {
                if (!atEnd)
                    break;
            } else if (const char32_t low = unit(next + 2); low >= 0xDC00 && low <= 0xDFFF) {
                put = PutUtf8(0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00), put);
                next += 4;
                continue;
            }
            replace();
        } else if (code >= 0xDC00 && code <= 0xDFFF) {
            replace();
        } else {
            put = PutUtf8(code, put);
        }
        next += 2;
    }
    if (next + 1 == bytes.size() && atEnd) {
        replace();
        next = bytes.size();
    }
    out.resize(static_cast<std::size_t>(put - out.data()));
    return next;
}

void DropCutCharacter(std::string& text)
{
    std::size_t start = text.size();
    while (start > 0 && text.size() - start < 3 && IsContinuation(static_cast<unsigned char>(text[start - 1])))
        --start;
    if (start == 0)
        return;
    --start;
    if (SequenceLength(static_cast<unsigned char>(text[start])) > text.size() - start)
        text.resize(start);
}

bool Utf8Check::Feed(std::string_view bytes)
{
    if (invalid_ || ended_)
        return false;
    // A sequence that the last piece cut off, completed a byte at a time.
    while (carried_ > 0 && !bytes.empty()) {
        carry_[carried_++] = bytes.front();
        bytes.remove_prefix(1);
        const Utf8Step step = NextUtf8({carry_.data(), carried_});
        if (step.length != 0) {
            invalid_ = !step.valid;
            if (invalid_)
                return false;
            carried_ = 0;
        }
    }
    std::size_t next = 0;
    while (next < bytes.size()) {
        const unsigned char c = Byte(bytes, next);
        if (c < 0x80) {
            if (c == EndOfFileMark) {
                ended_ = true;
                return false;
            }
            ++next;
            continue;
        }
        const Utf8Step step = NextUtf8(bytes.substr(next));
        if (step.length == 0) {
            carried_ = bytes.size() - next;
            bytes.copy(carry_.data(), carried_, next);
            return true;
        }
        if (!step.valid) {
            invalid_ = true;
            return false;
        }
        next += step.length;
    }
    return true;
}

}  // namespace textfile
