#pragma once

#include <string>

namespace tests {

// `count` CR LF lines, each holding `prefix` and its own number from 0.
inline std::string NumberedLines(int count, const std::string& prefix = "")
{
    std::string bytes;
    for (int i = 0; i < count; ++i)
        bytes += prefix + std::to_string(i) + "\r\n";
    return bytes;
}

}  // namespace tests
