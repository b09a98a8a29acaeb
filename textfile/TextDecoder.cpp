#include "textfile/TextDecoder.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "textfile/Cp932Text.h"
#include "textfile/Unicode.h"

namespace textfile {

namespace {

constexpr char EndOfFileMark = 0x1A;

bool StartsWith(std::string_view bytes, std::string_view mark)
{
    return bytes.substr(0, mark.size()) == mark;
}

}  // namespace

void TextDecoder::Fill()
{
    std::memmove(input_.data(), input_.data() + inputNext_, inputEnd_ - inputNext_);
    inputEnd_ -= inputNext_;
    inputNext_ = 0;
    while (!fileEnded_ && inputEnd_ < input_.size()) {
        const std::size_t count = file_.Read(input_.data() + inputEnd_, input_.size() - inputEnd_);
        fileEnded_ = count == 0;
        inputEnd_ += count;
        fileOffset_ += count;
    }
}

void TextDecoder::TakeMark()
{
    const std::string_view head(input_.data(), inputEnd_);
    const struct {
        std::string_view mark;
        TextEncoding encoding;
    } marks[] = {
        {"\xEF\xBB\xBF", TextEncoding::Utf8},
        {"\xFF\xFE", TextEncoding::Utf16LittleEndian},
        {"\xFE\xFF", TextEncoding::Utf16BigEndian},
    };
    for (const auto& m : marks) {
        if (StartsWith(head, m.mark)) {
            encoding_ = m.encoding;
            decided_ = true;
            inputNext_ = m.mark.size();
            return;
        }
    }
}

// From the first byte beyond ASCII, so that a valid text holds a character beyond it.
void TextDecoder::Decide(std::size_t from)
{
    decided_ = true;
    Utf8Check check;
    if (check.Feed({input_.data() + from, inputEnd_ - from})) {
        std::array<char, 4096> ahead;
        for (;;) {
            const std::size_t count = file_.Read(ahead.data(), ahead.size());
            if (count == 0 || !check.Feed({ahead.data(), count}))
                break;
        }
        file_.SeekTo(fileOffset_);
    }
    encoding_ = check.IsUtf8() ? TextEncoding::Utf8 : TextEncoding::Cp932;
}

bool TextDecoder::DecodeMore()
{
    Fill();
    if (!started_) {
        started_ = true;
        TakeMark();
    }
    const std::string_view input(input_.data() + inputNext_, inputEnd_ - inputNext_);
    if (input.empty())
        return false;
    if (!decided_) {
        const auto beyond = std::find_if(input.begin(), input.end(), [](char c) {
            return c == EndOfFileMark || static_cast<unsigned char>(c) >= 0x80;
        });
        if (beyond != input.end()) {
            if (*beyond == EndOfFileMark)
                decided_ = true;
            else
                Decide(inputNext_ + static_cast<std::size_t>(beyond - input.begin()));
        }
    }
    output_.clear();
    outputNext_ = 0;
    std::size_t taken = input.size();
    switch (encoding_) {
    case TextEncoding::Cp932: taken = DecodeCp932(input, fileEnded_, output_); break;
    case TextEncoding::Utf8: taken = DecodeUtf8(input, fileEnded_, output_); break;
    case TextEncoding::Utf16LittleEndian: taken = DecodeUtf16(input, false, fileEnded_, output_); break;
    case TextEncoding::Utf16BigEndian: taken = DecodeUtf16(input, true, fileEnded_, output_); break;
    }
    inputNext_ += taken;
    return true;
}

std::size_t TextDecoder::Read(char* buffer, std::size_t size)
{
    while (outputNext_ == output_.size()) {
        if (!DecodeMore())
            return 0;
    }
    const std::size_t count = std::min(size, output_.size() - outputNext_);
    std::memcpy(buffer, output_.data() + outputNext_, count);
    outputNext_ += count;
    return count;
}

}  // namespace textfile
