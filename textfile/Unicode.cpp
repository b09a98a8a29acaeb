#include "textfile/Unicode.h"

namespace textfile {

namespace {

constexpr char EndOfFileMark = 0x1A;

unsigned char Byte(std::string_view bytes, std::size_t index)
{
    return static_cast<unsigned char>(bytes[index]);
}

void AppendUtf8(char32_t code, std::string& out)
{
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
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
    std::size_t next = 0;
    while (next < bytes.size()) {
        // Runs of ASCII at a time: most of a schedule is.
        std::size_t run = next;
        while (run < bytes.size() && Byte(bytes, run) < 0x80)
            ++run;
        out.append(bytes.data() + next, run - next);
        next = run;
        if (next == bytes.size())
            break;
        const Utf8Step step = NextUtf8(bytes.substr(next));
        if (step.length == 0) {
            if (!atEnd)
                return next;
            out.append(ReplacementCharacter);
            return bytes.size();
        }
        if (step.valid)
            out.append(bytes.data() + next, step.length);
        else
            out.append(ReplacementCharacter);
        next += step.length;
    }
    return next;
}

std::size_t DecodeUtf16(std::string_view bytes, bool bigEndian, bool atEnd, std::string& out)
{
    const auto unit = [&](std::size_t at) -> char32_t {
        const unsigned first = Byte(bytes, at), second = Byte(bytes, at + 1);
        return bigEndian ? (first << 8 | second) : (second << 8 | first);
    };
    std::size_t next = 0;
    while (bytes.size() - next >= 2) {
        const char32_t code = unit(next);
        if (code >= 0xD800 && code <= 0xDBFF) {
            if (bytes.size() - next < 4) {
                if (!atEnd)
                    return next;
            } else if (const char32_t low = unit(next + 2); low >= 0xDC00 && low <= 0xDFFF) {
                AppendUtf8(0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00), out);
                next += 4;
                continue;
            }
            out.append(ReplacementCharacter);
        } else if (code >= 0xDC00 && code <= 0xDFFF) {
            out.append(ReplacementCharacter);
        } else {
            AppendUtf8(code, out);
        }
        next += 2;
    }
    if (next < bytes.size() && atEnd) {
        out.append(ReplacementCharacter);
        next = bytes.size();
    }
    return next;
}

void KeepUtf8Head(std::string& text, std::size_t limit)
{
    if (text.size() <= limit)
        return;
    std::size_t end = limit;
    while (end > 0 && IsContinuation(static_cast<unsigned char>(text[end])))
        --end;
    text.resize(end);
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
            beyondAscii_ = true;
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
        beyondAscii_ = true;
        next += step.length;
    }
    return true;
}

}  // namespace textfile
