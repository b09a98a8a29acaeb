#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "textfile/ByteSource.h"

namespace textfile {

enum class TextEncoding { Cp932, Utf8, Utf16LittleEndian, Utf16BigEndian };

// Reads a data file in the encoding it is in, and hands it on as UTF-8. A mark at the start decides
// (EF BB BF UTF-8, FF FE UTF-16 little endian, FE FF UTF-16 big endian) and is dropped. Without
// one, a text that is valid UTF-8 from its start to its end, or to its end-of-file mark, and holds
// at least one character beyond ASCII is UTF-8; any other is code page 932, which Japanese text
// in that code page practically always is. The decision is taken at the first byte beyond ASCII,
// by reading ahead from there to the end and coming back: a file of any length costs no more
// memory than a short one, and a text of ASCII alone is read no further than its reader asks.
//
// Whatever the encoding, the fields are the same as those of code page 932 split on its bytes:
// the characters that delimit them stay the characters they were, and no decoder takes one of them
// into a character beside it.
class TextDecoder : public ByteSource {
public:
    explicit TextDecoder(SeekableSource& file) : file_(file) {}

    std::size_t Read(char* buffer, std::size_t size) override;

    // As far as it is decided: code page 932 while the text has been ASCII alone.
    TextEncoding Encoding() const { return encoding_; }

private:
    // Tops the input up to a full buffer, or to the end of the file.
    void Fill();
    void TakeMark();
    void Decide(std::size_t from);
    // Decodes the next piece of input into output_; false where no input is left.
    bool DecodeMore();

    SeekableSource& file_;
    TextEncoding encoding_ = TextEncoding::Cp932;
    bool started_ = false;
    bool decided_ = false;
    std::array<char, 4096> input_;
    std::size_t inputNext_ = 0;
    std::size_t inputEnd_ = 0;
    bool fileEnded_ = false;
    std::uint64_t fileOffset_ = 0;  // of the byte after the input
    std::string output_;
    std::size_t outputNext_ = 0;
};

}  // namespace textfile
