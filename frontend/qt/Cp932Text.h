#pragma once

#include <QString>
#include <string_view>

namespace qtui {

// Decodes the data files' bytes, Windows code page 932; an invalid sequence shows as U+FFFD.
QString Cp932Text(std::string_view bytes);

}  // namespace qtui
