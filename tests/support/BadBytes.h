#pragma once

#include <string>

namespace tests {

// Every byte value but the end-of-file mark, 16 times over.
inline std::string BinaryGarbage()
{
    std::string bytes;
    for (int pass = 0; pass < 16; ++pass) {
        for (int byte = 0; byte < 256; ++byte) {
            if (byte != 0x1A)
                bytes.push_back(static_cast<char>(byte));
        }
    }
    return bytes;
}

}  // namespace tests
