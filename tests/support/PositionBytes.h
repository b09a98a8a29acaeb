#pragma once

#include <string>

namespace tests {

// ichi.txt as the program writes a place of whole twips: the top edge, then the left edge, each
// on a line of its own that ends in CR LF.
inline std::string PositionFile(long top, long left)
{
    return std::to_string(top) + "\r\n" + std::to_string(left) + "\r\n";
}

}  // namespace tests
