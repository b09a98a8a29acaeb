#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/FilePath.h"
#include "textfile/ByteSource.h"

namespace textfile {

// The few file operations of the program, each implemented once for every operating system (see
// textfile/posix and textfile/win32). Every failure throws ProgramError, classified and naming the
// file.

enum class FileType { Missing, Regular, Directory, Other };

// The moment by which every wait of one save for another program or copy ends, in milliseconds of
// the system's steady clock: the waits of a save together stay within one limit, so that a save
// at the end of a Windows session is done long before the system offers to end the program (5 s).
struct SaveDeadline {
    std::uint64_t Milliseconds = 0;
};
inline constexpr std::uint64_t SaveWaitMilliseconds = 1500;

// The deadline of a save that starts now.
SaveDeadline StartSave();

// What stands at `path`; a link counts as what it leads to, a link that leads nowhere as Missing.
FileType TypeOf(const platform::FilePath& path);

// Whether anything at all stands at `path`, a link that leads nowhere included.
bool EntryExists(const platform::FilePath& path);

// The file that `path` names, through every link on the way: the file a save replaces; `path`
// itself where the system cannot tell. Call it only for a regular file that stands.
platform::FilePath FinalPath(const platform::FilePath& path);

// Throws ProgramError when the regular file at `path` may not be written or replaced, without
// keeping others from it: a file that its permissions keep from being written is ReadOnlyFile. On
// Windows a file that another program holds open without sharing is waited for until the deadline,
// then reported as in use.
void CheckWritable(const platform::FilePath& path, SaveDeadline deadline);

// An open file, closed when it goes.
class ByteFile : public SeekableSource {
public:
    enum class Mode {
        Read,  // an existing regular file, from its start; anything else is refused as NotAFile
        // A file made for this one use, for writing, and locked for as long as it is open, so that
        // no other copy of the program takes it for a leftover; fails where anything stands at its
        // name, and as FileNotFound where another copy removed it before the lock took. The lock
        // is waited for until the deadline. On Linux only its owner may open it until KeepAccessOf()
        // gives it more.
        CreateNew,
    };

    ByteFile(const platform::FilePath& path, Mode mode, SaveDeadline deadline = {});
    ~ByteFile() override;
    ByteFile(const ByteFile&) = delete;
    ByteFile& operator=(const ByteFile&) = delete;

    std::size_t Read(char* buffer, std::size_t size) override;
    void SeekTo(std::uint64_t offset) override;
    void Write(std::string_view bytes);

    // Gives the new file the permissions of `file`, which it is to replace, before anything is
    // written to it: on Linux its mode, its access ACL and the extended attributes that the user
    // may set, its group where the user belongs to it, its owner where the process may give files
    // away. On Windows a new file takes what its folder passes on, as the file it replaces did.
    void KeepAccessOf(const platform::FilePath& file);

    // Puts what was written on the disk, with the set-id bits of the kept mode, which a write
    // clears. The file stays open, and locked, until it goes.
    void Commit();

private:
    platform::FilePath path_;
    Mode mode_;
    std::intptr_t handle_;
    unsigned keptMode_ = 0;
};

// Moves `from` to `to`, replacing what stands there, as one step; failures name `to`. On Linux a
// `to` that is a mount point of its own (a single file mounted into a container), which no rename
// can replace, is written over in place instead, and `from` is removed; another user's file in a
// folder with the sticky bit is StickyFolderFile. On Windows a file that another program holds
// open is waited for until the deadline, then reported as in use.
void RenameOver(const platform::FilePath& from, const platform::FilePath& to, SaveDeadline deadline);

// Removes the file if it is there, and says nothing when it cannot.
void RemoveFile(const platform::FilePath& path) noexcept;

// Removes `path` where it is a regular file that no open file holds locked: what a save that was
// killed left. A file that a save is writing stays, and so do a link, a directory or anything
// else, and what a link leads to. Says nothing when it cannot.
void RemoveLeftover(const platform::FilePath& path) noexcept;

// The names in `directory` that begin with `prefix`; none where it cannot be listed.
std::vector<std::string> NamesStartingWith(const platform::FilePath& directory, std::string_view prefix);

// A number from the system's random source, which makes temporary names that no one can foresee.
// Throws ProgramError where the source fails.
std::uint64_t RandomNumber();

}  // namespace textfile
