#include "textfile/win32/LongPath.h"

#include <windows.h>

#include <algorithm>

namespace textfile {

namespace {

constexpr std::wstring_view Prefixed = L"\\\\?\\";
constexpr std::wstring_view PrefixedShare = L"\\\\?\\UNC\\";

// `path` without the prefix of long paths; a shared folder's "\\?\UNC\" is its "\\" again.
std::wstring Unprefixed(std::wstring_view path)
{
    if (path.starts_with(PrefixedShare))
        return L"\\" + std::wstring(path.substr(PrefixedShare.size() - 1));
    if (path.starts_with(Prefixed))
        return std::wstring(path.substr(Prefixed.size()));
    return std::wstring(path);
}

}  // namespace

std::wstring LongPath(std::wstring_view path)
{
    std::wstring native(path);
    std::replace(native.begin(), native.end(), L'/', L'\\');
    constexpr std::wstring_view device = L"\\\\.\\";
    if (native.size() < MAX_PATH || native.starts_with(Prefixed) || native.starts_with(device))
        return native;
    const bool drive = native.size() >= 3 && native[1] == L':' && native[2] == L'\\';
    if (drive)
        return std::wstring(Prefixed) + native;
    if (native.starts_with(L"\\\\"))
        return std::wstring(PrefixedShare) + native.substr(2);
    return native;
}

bool SamePath(std::wstring_view a, std::wstring_view b)
{
    const std::wstring first = Unprefixed(a);
    const std::wstring second = Unprefixed(b);
    return CompareStringOrdinal(first.data(), static_cast<int>(first.size()), second.data(),
                                static_cast<int>(second.size()), TRUE) == CSTR_EQUAL;
}

std::wstring TargetName(const std::wstring& given, const std::wstring& resolved)
{
    return resolved.empty() || SamePath(given, resolved) ? given : resolved;
}

}  // namespace textfile
