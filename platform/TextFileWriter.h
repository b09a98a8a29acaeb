#pragma once

#include <filesystem>
#include <fstream>

namespace platform {

// Replaces a text file whole. The new content goes to a temporary file beside the old one, which
// Commit() renames over it, so that a failure or a crash at any point leaves the old file as it
// was. Without Commit() the temporary file is removed and the old file stays.
class TextFileWriter {
public:
    // Throws ProgramError when the old file may not be written or the temporary file cannot be made.
    explicit TextFileWriter(const std::filesystem::path& file);
    ~TextFileWriter();

    TextFileWriter(const TextFileWriter&) = delete;
    TextFileWriter& operator=(const TextFileWriter&) = delete;

    // Writes the number and ends the line with CR LF.
    void WriteNumberLine(float value);

    void Commit();

private:
    std::filesystem::path file_;
    std::filesystem::path temporary_;
    std::filebuf buffer_;
    bool committed_ = false;
};

}  // namespace platform
