#include "frontend/qt/ErrorStream.h"

#include <iconv.h>
#include <langinfo.h>
#include <locale.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/ErrorMessage.h"

namespace qtui {

namespace {

// UTF-8, or the plain ASCII of the C locale, which says nothing of the terminal: the line goes as
// it is.
bool WrittenAsItIs(const char* codeset)
{
    return std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "ANSI_X3.4-1968") == 0;
}

// The length of the UTF-8 character that `bytes` begin with; 0 where they begin none, as a stray
// byte of a path in another encoding.
std::size_t CharacterLength(std::string_view bytes)
{
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(bytes[at]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return 1;
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    if (lead < 0xC2 || lead > 0xF4 || length > bytes.size())
        return 0;
    // The second byte's range where the lead alone does not keep out overlong forms, surrogates
    // and values past U+10FFFF.
    const unsigned char least = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    const unsigned char most = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    if (byte(1) < least || byte(1) > most)
        return 0;
    for (std::size_t at = 2; at < length; ++at) {
        if ((byte(at) & 0xC0) != 0x80)
            return 0;
    }
    return length;
}

}  // namespace

std::optional<std::string> InCodeset(std::string_view text, const char* codeset)
{
    const iconv_t converter = iconv_open(codeset, "UTF-8");
    if (converter == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    std::string out;
    char* in = const_cast<char*>(text.data());
    std::size_t inLeft = text.size();
    char buffer[256];
    while (inLeft > 0) {
        char* outAt = buffer;
        std::size_t outLeft = sizeof buffer;
        const std::size_t result = iconv(converter, &in, &inLeft, &outAt, &outLeft);
        out.append(buffer, static_cast<std::size_t>(outAt - buffer));
        if (result != static_cast<std::size_t>(-1) || errno == E2BIG)
            continue;
        // EILSEQ or EINVAL: a character that the code set lacks, or a byte that is no UTF-8 and
        // stands for itself alone, so that what follows it stays.
        const std::size_t skip = std::max<std::size_t>(CharacterLength({in, inLeft}), 1);
        out += '?';
        in += skip;
        inLeft -= skip;
    }
    char* outAt = buffer;
    std::size_t outLeft = sizeof buffer;
    iconv(converter, nullptr, nullptr, &outAt, &outLeft);
    out.append(buffer, static_cast<std::size_t>(outAt - buffer));
    iconv_close(converter);
    return out;
}

void WriteErrorLine(std::string_view message)
{
    const std::string line = platform::OneLine(message) + '\n';
    // The locale as the environment sets it: Qt puts a UTF-8 one in place of any other for itself.
    const locale_t users = newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(nullptr));
    const std::string codeset = users ? nl_langinfo_l(CODESET, users) : "UTF-8";
    if (users)
        freelocale(users);
    const std::optional<std::string> encoded =
        WrittenAsItIs(codeset.c_str()) ? std::nullopt : InCodeset(line, codeset.c_str());
    const std::string& written = encoded ? *encoded : line;
    std::fwrite(written.data(), 1, written.size(), stderr);
    std::fflush(stderr);
}

}  // namespace qtui
