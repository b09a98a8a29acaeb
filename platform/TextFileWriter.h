#pragma once

#include <optional>

#include "platform/ByteFile.h"
#include "platform/FilePath.h"

namespace platform {

// Replaces a text file whole. The new content goes to a temporary file beside the old one, which
// Commit() puts on the disk and renames over it, so that a failure or a crash at any point leaves
// the old file as it was. Without Commit() the temporary file is removed and the old file stays.
class TextFileWriter {
public:
    // Throws ProgramError when the old file may not be written or the temporary file cannot be made.
    explicit TextFileWriter(const FilePath& file);
    ~TextFileWriter();

    TextFileWriter(const TextFileWriter&) = delete;
    TextFileWriter& operator=(const TextFileWriter&) = delete;

    // Writes the number and ends the line with CR LF.
    void WriteNumberLine(float value);

    void Commit();

private:
    FilePath file_;
    FilePath temporary_;
    std::optional<ByteFile> bytes_;
    bool committed_ = false;
};

}  // namespace platform
