#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/ByteSource.h"
#include "platform/FilePath.h"

namespace platform {

// The few file operations of the program, each implemented once for every operating system (see
// platform/posix and platform/win32). Every failure throws ProgramError, classified and naming the
// file.

enum class FileType { Missing, Regular, Directory, Other };

// What stands at `path`; a link counts as what it leads to, a link that leads nowhere as Missing.
FileType TypeOf(const FilePath& path);

// Whether anything at all stands at `path`, a link that leads nowhere included.
bool EntryExists(const FilePath& path);

// An open file, closed when it goes.
class ByteFile : public ByteSource {
public:
    enum class Mode {
        Read,     // an existing file, from its start
        Update,   // an existing file, for writing, without emptying it
        Replace,  // a new or emptied file, for writing
    };

    ByteFile(const FilePath& path, Mode mode);
    ~ByteFile() override;
    ByteFile(const ByteFile&) = delete;
    ByteFile& operator=(const ByteFile&) = delete;

    std::size_t Read(char* buffer, std::size_t size) override;
    void Write(std::string_view bytes);

    // Puts what was written on the disk, then closes the file.
    void Commit();

private:
    FilePath path_;
    Mode mode_;
    std::intptr_t handle_;
};

// Moves `from` to `to`, replacing what stands there, as one step; failures name `to`.
void RenameOver(const FilePath& from, const FilePath& to);

// Removes the file if it is there, and says nothing when it cannot.
void RemoveFile(const FilePath& path) noexcept;

}  // namespace platform
