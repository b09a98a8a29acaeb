#pragma once

#include <string>
#include <string_view>

namespace textfile {

// Here and not in the front end: the file layer beneath it names every path to Windows in UTF-16.

// The program's texts, which are UTF-8: its messages and captions, the data files' entries.
std::wstring Utf8ToWide(std::string_view text);
std::string WideToUtf8(std::wstring_view text);

}  // namespace textfile
