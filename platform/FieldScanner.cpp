#include "platform/FieldScanner.h"

namespace platform {

namespace {

constexpr int EndOfText = -1;
constexpr int EndOfFileMark = 0x1A;

bool IsBlank(int c) { return c == ' ' || c == '\t'; }
bool IsLineEnd(int c) { return c == '\r' || c == '\n'; }
bool EndsField(int c) { return c == EndOfText || c == ',' || IsLineEnd(c); }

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

int FieldScanner::Peek()
{
    if (next_ == end_ && !Refill())
        return EndOfText;
    const int c = static_cast<unsigned char>(buffer_[next_]);
    return c == EndOfFileMark ? EndOfText : c;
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
    for (int c = Peek(); c != '"' && c != EndOfText && !IsLineEnd(c); c = Peek())
        text.push_back(Take());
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
        for (int c = Peek(); !EndsField(c); c = Peek())
        text.push_back(Take());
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
        for (int c = Peek(); !EndsField(c) && !IsBlank(c); c = Peek())
        text.push_back(Take());
        SkipBlanks();
    }
    if (EndsField(Peek()))
        SkipDelimiter();
    return text;
}

}  // namespace platform
