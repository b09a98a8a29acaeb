#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "textfile/ByteSource.h"

namespace tests {

// The bytes of a text that is in memory already, handed on at most `piece` at a time.
class BytesInMemory : public textfile::SeekableSource {
public:
    explicit BytesInMemory(std::string_view bytes, std::size_t piece = SIZE_MAX) : bytes_(bytes), piece_(piece) {}

    std::size_t Read(char* buffer, std::size_t size) override
    {
        const std::size_t count = std::min({size, piece_, bytes_.size() - next_});
        std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(next_), count, buffer);
        next_ += count;
        return count;
    }

    // The smaller of the two is at most the text's size, which fits a std::size_t on 32-bit Windows too.
    void SeekTo(std::uint64_t offset) override
    {
        next_ = static_cast<std::size_t>(std::min<std::uint64_t>(offset, bytes_.size()));
    }

private:
    std::string_view bytes_;
    std::size_t piece_;
    std::size_t next_ = 0;
};

}  // namespace tests
