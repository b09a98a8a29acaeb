#include "platform/qt/Cp932Text.h"

#include <QStringDecoder>

namespace qtui {

QString Cp932Text(std::string_view bytes)
{
    // Each text is complete, but the decoder would hold back a lead byte at its end as the start of
    // a character to come. A NUL after the text ends any such character, which then shows as a
    // replacement character like every other invalid sequence.
    QByteArray text(bytes.data(), static_cast<qsizetype>(bytes.size()));
    text.append('\0');
    QStringDecoder decoder("CP932");
    QString decoded = decoder.decode(text);
    decoded.chop(1);
    // ICU's code page 932 substitutes U+001A for an invalid sequence; the texts hold no 0x1A of their
    // own, since that byte ends a data file.
    decoded.replace(QChar(0x1A), QChar::ReplacementCharacter);
    return decoded;
}

}  // namespace qtui
