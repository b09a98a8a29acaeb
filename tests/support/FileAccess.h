#pragma once

#include <sys/xattr.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

namespace tests {

// What a command prints (its error output too), or that it failed: for the acl package's tools,
// which set and show a file's ACL.
inline std::string CommandOutput(const std::string& command)
{
    std::FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (!pipe)
        return "cannot run " + command;
    std::string output;
    char buffer[256];
    for (std::size_t count; (count = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        output.append(buffer, count);
    return ::pclose(pipe) == 0 ? output : output + " (" + command + " failed)";
}

// A file's ACL as getfacl shows it, without the header that names the file.
inline std::string AclOf(const std::filesystem::path& file)
{
    return CommandOutput("getfacl --omit-header --absolute-names " + file.string());
}

// The value of a file's extended attribute `name`, or nothing where it has none.
inline std::optional<std::string> AttributeOf(const std::filesystem::path& file, const char* name)
{
    char value[256];
    const ssize_t size = ::getxattr(file.c_str(), name, value, sizeof value);
    if (size < 0)
        return std::nullopt;
    return std::string(value, static_cast<std::size_t>(size));
}

}  // namespace tests
