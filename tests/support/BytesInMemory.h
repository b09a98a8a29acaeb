#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "textfile/ByteSource.h"

namespace tests {

// The bytes of a text that is in memory already.
class BytesInMemory : public textfile::ByteSource {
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

}  // namespace tests
