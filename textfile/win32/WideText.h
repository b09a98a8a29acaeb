#pragma once

#include <string>
#include <string_view>

namespace textfile {

// Here and not in the front end: the file layer beneath it names every path to Windows in UTF-16.

// The data files' bytes, Windows code page 932, as UTF-16; an invalid sequence shows as the code
// page's default character.
std::wstring Cp932ToWide(std::string_view bytes);

// The program's own messages and captions, which are UTF-8.
std::wstring Utf8ToWide(std::string_view text);
std::string WideToUtf8(std::wstring_view text);

}  // namespace textfile
