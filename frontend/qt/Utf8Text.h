#pragma once

#include <QString>
#include <string_view>

namespace qtui {

// The program's texts, which the core keeps as UTF-8 whatever the file they came from.
inline QString Utf8Text(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace qtui
