#include "textfile/Cp932Text.h"

#include <array>
#include <cerrno>
#include <iconv.h>
#include <new>
#include <stdexcept>

#include "textfile/Cp932Bytes.h"
#include "textfile/Unicode.h"

namespace textfile {

namespace {

// The C library's converter: Qt's would load ICU, which costs the program more than a mebibyte,
// and maps the control bytes 0x1A, 0x1C and 0x7F unlike Windows. To the C library's own wide
// characters in one step, which takes half the time of its two steps to UTF-8.
iconv_t Converter()
{
    static const iconv_t converter = iconv_open("WCHAR_T", "CP932");
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        if (errno == ENOMEM)
            throw std::bad_alloc();
        throw std::runtime_error("The C library cannot convert code page 932 (CP932).");
    }
    return converter;
}

}  // namespace

void AppendCp932(std::string_view bytes, std::string& utf8)
{
    const iconv_t converter = Converter();
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    std::array<wchar_t, 1024> wide;
    while (inLeft > 0) {
        char* out = reinterpret_cast<char*>(wide.data());
        std::size_t outLeft = sizeof wide;
        const bool failed = iconv(converter, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1);
        const auto* end = reinterpret_cast<const wchar_t*>(out);
        const std::size_t start = utf8.size();
        utf8.resize(start + static_cast<std::size_t>(end - wide.data()) * 4);
        char* put = utf8.data() + start;
        for (const wchar_t* c = wide.data(); c != end; ++c)
            put = PutUtf8(static_cast<char32_t>(*c), put);
        utf8.resize(static_cast<std::size_t>(put - utf8.data()));
        if (!failed)
            continue;
        if (errno == E2BIG)
            continue;
        if (errno != EILSEQ && errno != EINVAL)
            throw std::runtime_error("Code page 932 text could not be converted.");
        const auto c = static_cast<unsigned char>(*in);
        const std::size_t skipped =
            inLeft >= 2 && IsLeadByte(c) && IsTrailByte(static_cast<unsigned char>(in[1])) ? 2 : 1;
        in += skipped;
        inLeft -= skipped;
        utf8 += ReplacementCharacter;
    }
}

}  // namespace textfile
