#pragma once

#include <cstddef>

namespace textfile {

// Where a scanner takes its bytes from, a piece at a time.
class ByteSource {
public:
    virtual ~ByteSource() = default;

    // Copies the next bytes, at most `size` of them, to `buffer`; returns how many, 0 at the end.
    virtual std::size_t Read(char* buffer, std::size_t size) = 0;
};

}  // namespace textfile
