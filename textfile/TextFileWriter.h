#pragma once

#include <optional>

#include "platform/FilePath.h"
#include "textfile/ByteFile.h"

namespace textfile {

// Replaces a text file whole. The new content goes to a temporary file of this save's own, made
// afresh beside the file it replaces, which Commit() puts on the disk and renames over it, so that
// a failure or a crash at any point leaves the old file as it was. Where the file is a link, the
// file that the link names is replaced, and the link stays; the new file takes the old one's
// permissions as far as the process may give them. Without Commit() the temporary file is removed
// and the old file stays; what an earlier save that was killed left is removed first.
class TextFileWriter {
public:
    // Throws ProgramError when the old file may not be written or the temporary file cannot be made.
    explicit TextFileWriter(const platform::FilePath& file);
    ~TextFileWriter();

    TextFileWriter(const TextFileWriter&) = delete;
    TextFileWriter& operator=(const TextFileWriter&) = delete;

    // Writes the number and ends the line with CR LF.
    void WriteNumberLine(float value);

    void Commit();

private:
    // Gives the temporary file the old file's permissions, or removes it and throws.
    void KeepAccess();

    platform::FilePath file_;    // as the user names it, in every message
    SaveDeadline deadline_;      // of every wait of this save
    platform::FilePath target_;  // the file that is replaced: `file_`, or what it links to
    platform::FilePath temporary_;
    std::optional<ByteFile> bytes_;
    bool committed_ = false;
};

}  // namespace textfile
