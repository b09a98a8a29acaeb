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

// The length of the UTF-8 sequence that `lead` begins; 1 for a byte that begins none.
std::size_t SequenceLength(unsigned char lead)
{
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    if (lead >= 0xE0)
        return lead <= 0xEF ? 3 : 1;
    if (lead >= 0xC2)
        return 2;
    return 1;
}

// `text` in `codeset`; a character that it cannot hold becomes '?'. Nothing where the system knows
// no conversion to it.
bool Converted(const std::string& text, const char* codeset, std::string& out)
{
    const iconv_t converter = iconv_open(codeset, "UTF-8");
    if (converter == reinterpret_cast<iconv_t>(-1))
        return false;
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
        // EILSEQ or EINVAL: a character that the code set lacks, or bytes that are no UTF-8.
        const std::size_t skip = std::min(SequenceLength(static_cast<unsigned char>(*in)), inLeft);
        out += '?';
        in += skip;
        inLeft -= skip;
    }
    char* outAt = buffer;
    std::size_t outLeft = sizeof buffer;
    iconv(converter, nullptr, nullptr, &outAt, &outLeft);
    out.append(buffer, static_cast<std::size_t>(outAt - buffer));
    iconv_close(converter);
    return true;
}

}  // namespace

void WriteErrorLine(std::string_view message)
{
    const std::string line = platform::OneLine(message) + '\n';
    // The locale as the environment sets it: Qt puts a UTF-8 one in place of any other for itself.
    const locale_t users = newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(nullptr));
    const std::string codeset = users ? nl_langinfo_l(CODESET, users) : "UTF-8";
    if (users)
        freelocale(users);
    std::string encoded;
    const bool asItIs = WrittenAsItIs(codeset.c_str()) || !Converted(line, codeset.c_str(), encoded);
    const std::string& written = asItIs ? line : encoded;
    std::fwrite(written.data(), 1, written.size(), stderr);
    std::fflush(stderr);
}

}  // namespace qtui
