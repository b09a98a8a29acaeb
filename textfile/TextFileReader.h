#pragma once

#include <string>

#include "platform/FilePath.h"
#include "textfile/ByteFile.h"
#include "textfile/FieldScanner.h"
#include "textfile/TextDecoder.h"

namespace textfile {

// A text file opened for sequential reading of fields, in the encoding it is in (TextDecoder);
// closed when the reader goes.
class TextFileReader {
public:
    // Throws ProgramError when the file is missing, is not a file or cannot be read.
    explicit TextFileReader(const platform::FilePath& file);

    bool AtEnd();

    // The next field as UTF-8 text of at most FieldScanner::KeptBytes, or as a number; past the end
    // of the file each throws ProgramError.
    std::string ReadField();
    float ReadNumber();

private:
    void ThrowIfAtEnd();

    platform::FilePath file_;
    ByteFile bytes_;
    TextDecoder text_;
    FieldScanner scanner_;
};

}  // namespace textfile
