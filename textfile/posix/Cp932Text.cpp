#include "textfile/Cp932Text.h"

#include <cerrno>
#include <iconv.h>
#include <stdexcept>

#include "textfile/Cp932Bytes.h"
#include "textfile/Unicode.h"

namespace textfile {

namespace {

// The C library's converter: Qt's would load ICU, which costs the program more than a mebibyte,
// and maps the control bytes 0x1A, 0x1C and 0x7F unlike Windows.
iconv_t Converter()
{
    static const iconv_t converter = iconv_open("UTF-8", "CP932");
    if (converter == reinterpret_cast<iconv_t>(-1))
        throw std::runtime_error("The C library cannot convert code page 932 (CP932).");
    return converter;
}

}  // namespace

void AppendCp932(std::string_view bytes, std::string& utf8)
{
    const iconv_t converter = Converter();
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
    // Every byte gives at most three bytes of UTF-8: code page 932 lies within the Basic
    // Multilingual Plane, and a half-width katakana takes three.
    const std::size_t start = utf8.size();
    utf8.resize(start + bytes.size() * 3);
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    char* out = utf8.data() + start;
    std::size_t outLeft = bytes.size() * 3;
    while (inLeft > 0 && iconv(converter, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1)) {
        if (errno != EILSEQ && errno != EINVAL)
            throw std::runtime_error("Code page 932 text could not be converted.");
        const auto c = static_cast<unsigned char>(*in);
        const std::size_t skipped =
            inLeft >= 2 && IsLeadByte(c) && IsTrailByte(static_cast<unsigned char>(in[1])) ? 2 : 1;
        in += skipped;
        inLeft -= skipped;
        ReplacementCharacter.copy(out, ReplacementCharacter.size());
        out += ReplacementCharacter.size();
        outLeft -= ReplacementCharacter.size();
    }
    utf8.resize(static_cast<std::size_t>(out - utf8.data()));
}

}  // namespace textfile
