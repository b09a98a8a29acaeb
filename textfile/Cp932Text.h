#pragma once

#include <string>
#include <string_view>

namespace textfile {

// Appends the code page 932 `bytes` to `utf8` as UTF-8, decoded by the system (textfile/posix,
// textfile/win32). Bytes that make no character show as one replacement character: a lead and a
// second byte that make none, a lead byte without its second byte, any other byte that begins none.
void AppendCp932(std::string_view bytes, std::string& utf8);

}  // namespace textfile
