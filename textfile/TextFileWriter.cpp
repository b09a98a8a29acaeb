#include "textfile/TextFileWriter.h"

#include <new>
#include <string>

#include "platform/ErrorMessage.h"
#include "platform/ProgramError.h"
#include "textfile/NumberText.h"
#include "textfile/TemporaryName.h"

namespace textfile {

namespace {

// Renaming replaces even a read-only file, so ask first whether the old file may be written.
void CheckReplaceable(const platform::FilePath& file, SaveDeadline deadline)
{
    if (!EntryExists(file))
        return;
    if (TypeOf(file) != FileType::Regular)
        throw platform::ProgramError(platform::ErrorKind::NotAFile, file);
    CheckWritable(file, deadline);
}

// A save that was killed leaves its temporary file, which no one holds locked any more; a save in
// progress, of this copy or another, holds its own locked until it is renamed or removed.
void RemoveLeftovers(const platform::FilePath& directory, const std::string& stem)
{
    for (const std::string& entry : NamesStartingWith(directory, stem + "."))
        if (IsTemporaryName(entry, stem))
            RemoveLeftover(directory / entry);
}

}  // namespace

TextFileWriter::TextFileWriter(const platform::FilePath& file) : file_(file), deadline_(StartSave())
{
    CheckReplaceable(file_, deadline_);
    const bool replaces = EntryExists(file_);
    target_ = replaces ? FinalPath(file_) : file_;
    const platform::FilePath directory = target_.Directory();
    const std::string stem = TemporaryStem(target_.Name());
    RemoveLeftovers(directory, stem);
    for (int attempt = 0;; ++attempt) {
        try {
            temporary_ = directory / TemporaryName(stem, RandomNumber());
        } catch (const platform::ProgramError& error) {
            throw platform::ProgramError(error.Kind(), file_, error.Detail());
        }
        const bool lastName = attempt + 1 == TemporaryNameAttempts;
        if (!lastName && EntryExists(temporary_))
            continue;
        try {
            bytes_.emplace(temporary_, ByteFile::Mode::CreateNew, deadline_);
        } catch (const platform::ProgramError& error) {
            // The next name is tried; the last name's failure is told.
            if (!lastName)
                continue;
            // Windows reports a directory in the way as a denied access.
            const platform::ErrorKind kind =
                TypeOf(temporary_) == FileType::Directory ? platform::ErrorKind::NotAFile : error.Kind();
            throw platform::ProgramError(
                kind, file_,
                platform::Joined(platform::NoteText(platform::ErrorNote::TemporaryFileNotMade), error.Detail()));
        }
        if (replaces)
            KeepAccess();
        return;
    }
}

void TextFileWriter::KeepAccess()
{
    try {
        bytes_->KeepAccessOf(target_);
    } catch (const platform::ProgramError& error) {
        RemoveFile(temporary_);
        bytes_.reset();
        throw platform::ProgramError(error.Kind(), file_, error.Detail());
    }
}

TextFileWriter::~TextFileWriter()
{
    if (committed_ || !bytes_)
        return;
    // Removed while still locked, so that no other copy takes it for a leftover meanwhile.
    RemoveFile(temporary_);
    bytes_.reset();
}

void TextFileWriter::WriteNumberLine(float value)
{
    try {
        bytes_->Write(FormatNumber(value) + "\r\n");
    } catch (const platform::ProgramError& error) {
        throw platform::ProgramError(error.Kind(), file_, error.Detail());
    } catch (const std::bad_alloc&) {
        throw platform::ProgramError(platform::ErrorKind::OutOfMemory, file_);
    }
}

void TextFileWriter::Commit()
{
    try {
        bytes_->Commit();
        // Renamed while still locked, so that no other copy takes it for a leftover meanwhile.
        RenameOver(temporary_, target_, deadline_);
    } catch (const platform::ProgramError& error) {
        throw platform::ProgramError(error.Kind(), file_, error.Detail());
    }
    committed_ = true;
    bytes_.reset();
}

}  // namespace textfile
