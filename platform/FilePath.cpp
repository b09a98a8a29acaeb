#include "platform/FilePath.h"

#include <filesystem>

namespace platform {

FilePath FilePath::operator/(std::string_view name) const
{
    // Only the separator's value is taken from <filesystem>: its path type would bring its own
    // conversions into the program.
    constexpr char separator = static_cast<char>(std::filesystem::path::preferred_separator);
    std::string joined = text_;
    if (!joined.empty() && joined.back() != separator && joined.back() != '/')
        joined += separator;
    joined += name;
    return FilePath(std::move(joined));
}

}  // namespace platform
