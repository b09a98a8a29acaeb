#include "textfile/FieldScanner.h"

namespace platform {

namespace {

bool IsBlank(int c) { return c == ' ' || c == '\t'; }
bool IsLineEnd(int c) { return c == '\r' || c == '\n'; }
bool EndsField(int c) { return c == FieldScanner::EndOfText || c == ',' || IsLineEnd(c); }

// A lead byte of code page 932 takes the byte after it into its character.
bool IsLeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

// Drops a lead byte at the end whose second byte was cut off.
void CutAtCharacter(std::string& text)
{
    std::size_t next = 0;
    while (next < text.size())
        next += IsLeadByte(static_cast<unsigned char>(text[next])) ? 2 : 1;
    if (next > text.size())
        text.pop_back();
}

}  // namespace

bool FieldScanner::Refill()
{
    if (!ended_) {
        next_ = 0;
        end_ = source_.Read(buffer_.data(), buffer_.size());
        ended_ = end_ == 0;
    }
    return !ended_;
}

template <typename Keep>
bool FieldScanner::TakeWhile(std::string& text, Keep keep, std::size_t limit)
{
    bool dropped = false;
    // A run of bytes at a time, as many as the buffer holds.
    while (next_ < end_ || Refill()) {
        std::size_t run = next_;
        while (run < end_ && buffer_[run] != EndOfFileMark && keep(static_cast<unsigned char>(buffer_[run])))
            ++run;
        const std::size_t room = limit - text.size();
        const std::size_t length = run - next_;
        text.append(buffer_.data() + next_, length < room ? length : room);
        dropped = dropped || length > room;
        const bool stopped = run < end_;
        next_ = run;
        if (stopped)
            break;
    }
    return dropped;
}


bool FieldScanner::AtEnd()
{
    return Peek() == EndOfText;
}

void FieldScanner::SkipBlanks()
{
    while (IsBlank(Peek()))
        Skip();
}

std::string FieldScanner::ReadQuoted(std::size_t limit)
{
    Skip();
    std::string text;
    if (TakeWhile(text, [](int c) { return c != '"' && !IsLineEnd(c); }, limit))
        CutAtCharacter(text);
    if (Peek() == '"')
        Skip();
    SkipToDelimiter();
    return text;
}

void FieldScanner::SkipToDelimiter()
{
    while (!EndsField(Peek()))
        Skip();
}

void FieldScanner::SkipDelimiter()
{
    const int c = Peek();
    if (c == ',' || c == '\n') {
        Skip();
    } else if (c == '\r') {
        Skip();
        if (Peek() == '\n')
            Skip();
    }
}

std::string FieldScanner::ReadText()
{
    SkipBlanks();
    std::string text;
    if (Peek() == '"') {
        text = ReadQuoted(KeptBytes);
    } else {
        if (TakeWhile(text, [](int c) { return !EndsField(c); }, KeptBytes))
            CutAtCharacter(text);
        text.erase(text.find_last_not_of(" \t") + 1);
    }
    SkipDelimiter();
    return text;
}

std::string FieldScanner::ReadNumberText()
{
    SkipBlanks();
    std::string text;
    if (Peek() == '"') {
        text = ReadQuoted(text.max_size());
    } else {
        TakeWhile(text, [](int c) { return !EndsField(c) && !IsBlank(c); }, text.max_size());
        SkipBlanks();
    }
    if (EndsField(Peek()))
        SkipDelimiter();
    return text;
}

}  // namespace platform
