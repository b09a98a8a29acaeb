#include "textfile/FieldScanner.h"

#include "textfile/Cp932Bytes.h"
#include "textfile/NumberText.h"
#include "textfile/Unicode.h"

namespace textfile {

namespace {

bool IsBlank(int c)
{
    return c == ' ' || c == '\t';
}
bool IsLineEnd(int c)
{
    return c == '\r' || c == '\n';
}
bool EndsField(int c)
{
    return c == FieldScanner::EndOfText || c == ',' || IsLineEnd(c);
}

// Drops a lead byte at the end whose second byte was cut off.
void CutCp932Character(std::string& text)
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

template <typename Keep, typename Take>
void FieldScanner::TakeWhile(Keep keep, Take take)
{
    // A run of bytes at a time, as many as the buffer holds.
    while (next_ < end_ || Refill()) {
        std::size_t run = next_;
        while (run < end_ && buffer_[run] != EndOfFileMark && keep(static_cast<unsigned char>(buffer_[run])))
            ++run;
        take(buffer_.data() + next_, run - next_);
        const bool stopped = run < end_;
        next_ = run;
        if (stopped)
            break;
    }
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

template <typename Take>
void FieldScanner::ReadQuoted(Take take)
{
    Skip();
    TakeWhile([](int c) { return c != '"' && !IsLineEnd(c); }, take);
    if (Peek() == '"')
        Skip();
    SkipToDelimiter();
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
    bool dropped = false;
    const auto keepStart = [&text, &dropped](const char* run, std::size_t length) {
        const std::size_t room = KeptBytes - text.size();
        text.append(run, length < room ? length : room);
        dropped = dropped || length > room;
    };
    const bool quoted = Peek() == '"';
    if (quoted)
        ReadQuoted(keepStart);
    else
        TakeWhile([](int c) { return !EndsField(c); }, keepStart);
    if (dropped && form_ == Form::Utf8)
        DropCutCharacter(text);
    else if (dropped)
        CutCp932Character(text);
    if (!quoted)
        text.erase(text.find_last_not_of(" \t") + 1);
    SkipDelimiter();
    return text;
}

float FieldScanner::ReadNumber()
{
    SkipBlanks();
    NumberReader number;
    const auto read = [&number](const char* run, std::size_t length) { number.Read({run, length}); };
    if (Peek() == '"') {
        ReadQuoted(read);
    } else {
        TakeWhile([](int c) { return !EndsField(c) && !IsBlank(c); }, read);
        SkipBlanks();
    }
    if (EndsField(Peek()))
        SkipDelimiter();
    return number.Value();
}

}  // namespace textfile
