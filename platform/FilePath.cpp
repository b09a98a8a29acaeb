#include "platform/FilePath.h"

#include <filesystem>

namespace platform {

namespace {

// Only the separator's value is taken from <filesystem>: its path type would bring its own
// conversions into the program.
constexpr char separator = static_cast<char>(std::filesystem::path::preferred_separator);
// Windows takes a slash as well as its own backslash.
constexpr std::string_view separators = separator == '/' ? "/" : "/\\";

}  // namespace

FilePath FilePath::Directory() const
{
    const std::size_t last = text_.find_last_of(separators);
    if (last == std::string::npos)
        return FilePath(".");
    return FilePath(text_.substr(0, last == 0 ? 1 : last));
}

std::string FilePath::Name() const
{
    const std::size_t last = text_.find_last_of(separators);
    return last == std::string::npos ? text_ : text_.substr(last + 1);
}

FilePath FilePath::operator/(std::string_view name) const
{
    std::string joined = text_;
    if (!joined.empty() && joined.back() != separator && joined.back() != '/')
        joined += separator;
    joined += name;
    return FilePath(std::move(joined));
}

}  // namespace platform
