#include "platform/qt/Cp932Text.h"

#include <QStringDecoder>

namespace qtui {

QString Cp932Text(std::string_view bytes)
{
    // Every text is short and complete, so a fresh decoder for each keeps no state between them.
    QStringDecoder decoder("CP932");
    return decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

}  // namespace qtui
