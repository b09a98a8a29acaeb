#include "platform/FieldScanner.h"

namespace platform {

namespace {

bool IsBlank(int c) { return c == ' ' || c == '\t'; }
bool IsLineEnd(int c) { return c == '\r' || c == '\n'; }
bool EndsField(int c) { return c == FieldScanner::EndOfText || c == ',' || IsLineEnd(c); }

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
void FieldScanner::TakeWhile(std::string& text, Keep keep)
{
    // A run of bytes at a time, as many as the buffer holds.
    while (next_ < end_ || Refill()) {
        std::size_t run = next_;
        while (run < end_ && buffer_[run] != EndOfFileMark && keep(static_cast<unsigned char>(buffer_[run])))
            ++run;
        text.append(buffer_.data() + next_, run - next_);
        const bool stopped = run < end_;
        next_ = run;
        if (stopped)
            return;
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

std::string FieldScanner::ReadQuoted()
{
    Skip();
    std::string text;
    TakeWhile(text, [](int c) { return c != '"' && !IsLineEnd(c); });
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
        text = ReadQuoted();
    } else {
        TakeWhile(text, [](int c) { return !EndsField(c); });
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
        text = ReadQuoted();
    } else {
        TakeWhile(text, [](int c) { return !EndsField(c) && !IsBlank(c); });
        SkipBlanks();
    }
    if (EndsField(Peek()))
        SkipDelimiter();
    return text;
}

}  // namespace platform
