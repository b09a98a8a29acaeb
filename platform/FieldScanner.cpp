#include "platform/FieldScanner.h"

namespace platform {

namespace {

constexpr int EndOfText = std::streambuf::traits_type::eof();
constexpr int EndOfFileMark = 0x1A;

bool IsBlank(int c) { return c == ' ' || c == '\t'; }
bool IsLineEnd(int c) { return c == '\r' || c == '\n'; }
bool EndsField(int c) { return c == EndOfText || c == ',' || IsLineEnd(c); }

}  // namespace

int FieldScanner::Peek()
{
    const int c = source_.sgetc();
    return c == EndOfFileMark ? EndOfText : c;
}

bool FieldScanner::AtEnd()
{
    return Peek() == EndOfText;
}

void FieldScanner::SkipBlanks()
{
    while (IsBlank(Peek()))
        source_.sbumpc();
}

std::string FieldScanner::ReadQuoted()
{
    source_.sbumpc();
    std::string text;
    for (int c = Peek(); c != '"' && c != EndOfText && !IsLineEnd(c); c = Peek())
        text.push_back(static_cast<char>(source_.sbumpc()));
    if (Peek() == '"')
        source_.sbumpc();
    SkipToDelimiter();
    return text;
}

void FieldScanner::SkipToDelimiter()
{
    while (!EndsField(Peek()))
        source_.sbumpc();
}

void FieldScanner::SkipDelimiter()
{
    const int c = Peek();
    if (c == ',' || c == '\n') {
        source_.sbumpc();
    } else if (c == '\r') {
        source_.sbumpc();
        if (Peek() == '\n')
            source_.sbumpc();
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
            text.push_back(static_cast<char>(source_.sbumpc()));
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
            text.push_back(static_cast<char>(source_.sbumpc()));
        SkipBlanks();
    }
    if (EndsField(Peek()))
        SkipDelimiter();
    return text;
}

}  // namespace platform
