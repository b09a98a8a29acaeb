#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace platform {

// Where a scanner takes its bytes from, a piece at a time.
class ByteSource {
public:
    virtual ~ByteSource() = default;

    // Copies the next bytes, at most `size` of them, to `buffer`; returns how many, 0 at the end.
    virtual std::size_t Read(char* buffer, std::size_t size) = 0;
};

// The bytes of a text that is in memory already.
class BytesInMemory : public ByteSource {
public:
    explicit BytesInMemory(std::string_view bytes) : rest_(bytes) {}

    std::size_t Read(char* buffer, std::size_t size) override
    {
        const std::size_t count = size < rest_.size() ? size : rest_.size();
        std::copy_n(rest_.begin(), count, buffer);
        rest_.remove_prefix(count);
        return count;
    }

private:
    std::string_view rest_;
};

}  // namespace platform
