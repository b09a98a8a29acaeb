#pragma once

#include <string>
#include <string_view>

namespace textfile {

// `path` in the form that the file functions take at any length: backslashes for separators and,
// where the path is longer than MAX_PATH, the prefix "\\?\" (for a shared folder "\\?\UNC\"), which
// lifts the limit but also turns off the system's own conversion of separators. A path that is
// already prefixed, or relative, keeps its prefix or lack of one.
std::wstring LongPath(std::wstring_view path);

// Whether two full paths name the same entry, with or without the prefix of long paths, in
// Windows' way of comparing names (case does not count).
bool SamePath(std::wstring_view a, std::wstring_view b);

// The name by which a save replaces the file `given`, where the system resolved its links to
// `resolved`: that name where it leads elsewhere, else `given`, which keeps the user's own form of
// the path in messages; `given` too where nothing was resolved (an empty `resolved`).
std::wstring TargetName(const std::wstring& given, const std::wstring& resolved);

}  // namespace textfile
