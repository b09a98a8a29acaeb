#include "textfile/Cp932Text.h"

#include <windows.h>

#include "textfile/Cp932Bytes.h"
#include "textfile/Unicode.h"
#include "textfile/win32/WideText.h"

namespace textfile {

namespace {

// The UTF-16 of `bytes`, or nothing where they hold a byte or a pair that makes no character.
bool Decode(std::string_view bytes, std::wstring& wide)
{
    const int size = static_cast<int>(bytes.size());
    const int length = MultiByteToWideChar(932, MB_ERR_INVALID_CHARS, bytes.data(), size, nullptr, 0);
    if (length <= 0)
        return false;
    wide.resize(static_cast<std::size_t>(length));
    MultiByteToWideChar(932, MB_ERR_INVALID_CHARS, bytes.data(), size, wide.data(), length);
    return true;
}

}  // namespace

void AppendCp932(std::string_view bytes, std::string& utf8)
{
    if (bytes.empty())
        return;
    std::wstring wide;
    if (Decode(bytes, wide)) {
        utf8 += WideToUtf8(wide);
        return;
    }
    // Character by character, so that only what makes none shows as the replacement character.
    std::size_t next = 0;
    while (next < bytes.size()) {
        const auto c = static_cast<unsigned char>(bytes[next]);
        const std::size_t length =
            next + 1 < bytes.size() && IsLeadByte(c) && IsTrailByte(static_cast<unsigned char>(bytes[next + 1])) ? 2
                                                                                                                 : 1;
        if (Decode(bytes.substr(next, length), wide))
            utf8 += WideToUtf8(wide);
        else
            utf8 += ReplacementCharacter;
        next += length;
    }
}

}  // namespace textfile
