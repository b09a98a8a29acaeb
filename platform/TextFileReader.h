#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/FieldScanner.h"

namespace platform {

// A text file opened for sequential reading of fields; closed when the reader goes.
class TextFileReader {
public:
    // Throws ProgramError when the file is missing, is not a file or cannot be read.
    explicit TextFileReader(const std::filesystem::path& file);

    bool AtEnd();

    // The next field as text, or as a number; past the end of the file each throws ProgramError.
    std::string ReadField();
    float ReadNumber();

private:
    void ThrowIfAtEnd();

    std::filesystem::path file_;
    std::filebuf buffer_;
    FieldScanner scanner_;
};

}  // namespace platform
