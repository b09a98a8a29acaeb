#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "textfile/ByteSource.h"

namespace textfile {

// Splits a text into the fields of the program's data files. A field ends at a comma or at the
// end of its line (CR LF, a lone CR or a lone LF); blanks (spaces and tabs) in front of it are
// skipped. A field that begins with a double quote runs to the next double quote, or to the end of
// its line where that quote is missing, and may hold commas; what stands between its closing quote
// and its delimiter is dropped. An unquoted field loses the blanks at its end. A byte 0x1A (the
// end-of-file mark of old editors) ends the text. Works on bytes, in either form of the source:
// none of these delimiters can be a byte of a UTF-8 sequence or the second byte of a double-byte
// character in code page 932.
//
// A text field keeps at most KeptBytes of its bytes, cut after a whole character of the source's
// form, and a number field only what decides its value; both read past the rest without keeping
// it, so that a field of any length costs no memory.
class FieldScanner {
public:
    static constexpr int EndOfText = -1;
    // More than any control of the window shows: a row of the list shows fewer than 100 characters,
    // and 4096 bytes of UTF-8 hold at least 1024 characters, 1365 of Japanese.
    static constexpr std::size_t KeptBytes = 4096;

    // The bytes of a text: code page 932 as a file holds it, or UTF-8 (TextDecoder).
    enum class Form { Cp932, Utf8 };

    explicit FieldScanner(ByteSource& source, Form form = Form::Cp932) : source_(source), form_(form) {}

    bool AtEnd();

    // The next field. Call it only when AtEnd() is false.
    std::string ReadText();

    // The number of the next number field, read as ParseNumber reads a text; a blank also ends
    // the field.
    float ReadNumber();

private:
    static constexpr char EndOfFileMark = 0x1A;
    // How much of the source one read asks for. No bound on a field, which runs on across refills
    // of the buffer; KeptBytes is the bound on what a field keeps.
    static constexpr std::size_t BufferBytes = 4096;

    // The next byte, or EndOfText; inline, since the scanner asks for every byte.
    int Peek()
    {
        if (next_ == end_ && !Refill())
            return EndOfText;
        const char c = buffer_[next_];
        return c == EndOfFileMark ? EndOfText : static_cast<unsigned char>(c);
    }
    // Steps over the byte that Peek() has just shown.
    void Skip() { ++next_; }
    bool Refill();
    // Hands the runs of bytes from here on for which `keep` holds, up to the end of the text, to
    // `take` (a pointer and a length) and steps over them.
    template <typename Keep, typename Take>
    void TakeWhile(Keep keep, Take take);
    void SkipBlanks();
    // Hands the text of a quoted field to `take` as TakeWhile does.
    template <typename Take>
    void ReadQuoted(Take take);
    void SkipToDelimiter();
    void SkipDelimiter();

    ByteSource& source_;
    Form form_;
    std::array<char, BufferBytes> buffer_;
    std::size_t next_ = 0;
    std::size_t end_ = 0;
    bool ended_ = false;
};

}  // namespace textfile
