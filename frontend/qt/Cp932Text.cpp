#include "frontend/qt/Cp932Text.h"

#include <QSysInfo>
#include <cerrno>
#include <cstring>
#include <iconv.h>
#include <stdexcept>

#include "textfile/Cp932Bytes.h"

namespace qtui {

namespace {

// The C library's converter rather than Qt's, which would load ICU's: that one costs the program
// more than a mebibyte of memory, and maps the control bytes 0x1A, 0x1C and 0x7F unlike Windows.
iconv_t Converter()
{
    static const iconv_t converter =
        iconv_open(QSysInfo::ByteOrder == QSysInfo::LittleEndian ? "UTF-16LE" : "UTF-16BE", "CP932");
    if (converter == reinterpret_cast<iconv_t>(-1))
        throw std::runtime_error("The C library cannot convert code page 932 (CP932).");
    return converter;
}

}  // namespace

QString Cp932Text(std::string_view bytes)
{
    const iconv_t converter = Converter();
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
    // Every byte gives at most one UTF-16 unit: code page 932 lies within the Basic Multilingual Plane.
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    char* out = reinterpret_cast<char*>(text.data());
    std::size_t outLeft = bytes.size() * sizeof(char16_t);
    while (inLeft > 0 && iconv(converter, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1)) {
        if (errno != EILSEQ && errno != EINVAL)
            throw std::runtime_error("Code page 932 text could not be converted.");
        // An invalid sequence shows as one replacement character: a lead and a trail byte that make
        // no character, a lead byte at the end, or any other byte that starts none.
        const auto c = static_cast<unsigned char>(*in);
        const std::size_t skipped =
            inLeft >= 2 && textfile::IsLeadByte(c) && textfile::IsTrailByte(static_cast<unsigned char>(in[1])) ? 2 : 1;
        in += skipped;
        inLeft -= skipped;
        const char16_t replacement = QChar::ReplacementCharacter;
        std::memcpy(out, &replacement, sizeof replacement);
        out += sizeof replacement;
        outLeft -= sizeof replacement;
    }
    text.resize(static_cast<qsizetype>((out - reinterpret_cast<char*>(text.data())) / sizeof(char16_t)));
    return text;
}

}  // namespace qtui
