#pragma once

#include <string>
#include <string_view>

namespace platform {

// The data files' bytes, Windows code page 932, as UTF-16; an invalid sequence shows as the code
// page's default character.
std::wstring Cp932ToWide(std::string_view bytes);

// The program's own messages and captions, which are UTF-8.
std::wstring Utf8ToWide(std::string_view text);
std::string WideToUtf8(std::wstring_view text);

}  // namespace platform
