#pragma once

#include <cstddef>
#include <cstdint>

namespace textfile {

// Where a scanner takes its bytes from, a piece at a time.
class ByteSource {
public:
    virtual ~ByteSource() = default;

    // Copies the next bytes, at most `size` of them, to `buffer`; returns how many, 0 at the end.
    virtual std::size_t Read(char* buffer, std::size_t size) = 0;
};

// A source that can go back: the decision of a text's encoding reads ahead and returns.
class SeekableSource : public ByteSource {
public:
    // The next Read starts `offset` bytes from the start.
    virtual void SeekTo(std::uint64_t offset) = 0;
};

}  // namespace textfile
