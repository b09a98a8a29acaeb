#include "textfile/Cp932Text.h"

#include "textfile/Cp932Bytes.h"
#include "textfile/Unicode.h"

namespace textfile {

namespace {

// ASCII is the same in code page 932, and needs no call of the system.
void AppendRun(std::string_view run, bool beyondAscii, std::string& utf8)
{
    if (beyondAscii)
        AppendCp932(run, utf8);
    else
        utf8 += run;
}

}  // namespace

std::size_t DecodeCp932(std::string_view bytes, bool atEnd, std::string& utf8)
{
    // The system decodes runs of whole characters; a lone lead byte is cut out of them here.
    std::size_t run = 0, next = 0;
    bool beyondAscii = false;
    while (next < bytes.size()) {
        const auto c = static_cast<unsigned char>(bytes[next]);
        beyondAscii = beyondAscii || c >= 0x80;
        if (!IsLeadByte(c)) {
            ++next;
            continue;
        }
        if (next + 1 == bytes.size() && !atEnd)
            break;
        if (next + 1 < bytes.size() && IsTrailByte(static_cast<unsigned char>(bytes[next + 1]))) {
            next += 2;
            continue;
        }
        AppendRun(bytes.substr(run, next - run), beyondAscii, utf8);
        utf8 += ReplacementCharacter;
        run = ++next;
        beyondAscii = false;
    }
    AppendRun(bytes.substr(run, next - run), beyondAscii, utf8);
    return next;
}

}  // namespace textfile
