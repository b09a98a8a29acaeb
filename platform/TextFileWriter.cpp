#include "platform/TextFileWriter.h"

#include <string>

#include "platform/ErrorMessage.h"
#include "platform/NumberText.h"
#include "platform/ProgramError.h"

namespace platform {

namespace {

// Renaming replaces even a read-only file, so ask first whether the old file may be written.
void CheckWritable(const FilePath& file)
{
    if (!EntryExists(file))
        return;
    if (TypeOf(file) != FileType::Regular)
        throw ProgramError(ErrorKind::NotAFile, file);
    ByteFile probe(file, ByteFile::Mode::Update);
}

}  // namespace

TextFileWriter::TextFileWriter(const FilePath& file) : file_(file), temporary_(file + ".tmp")
{
    CheckWritable(file_);
    try {
        bytes_.emplace(temporary_, ByteFile::Mode::Replace);
    } catch (const ProgramError& error) {
        // Windows reports a directory in the way as a denied access.
        const ErrorKind kind = TypeOf(temporary_) == FileType::Directory ? ErrorKind::NotAFile : error.Kind();
        throw ProgramError(kind, file_, Joined(NoteText(ErrorNote::TemporaryFileNotMade), error.Detail()));
    }
}

TextFileWriter::~TextFileWriter()
{
    if (committed_)
        return;
    bytes_.reset();
    RemoveFile(temporary_);
}

void TextFileWriter::WriteNumberLine(float value)
{
    try {
        bytes_->Write(FormatNumber(value) + "\r\n");
    } catch (const ProgramError& error) {
        throw ProgramError(error.Kind(), file_, error.Detail());
    }
}

void TextFileWriter::Commit()
{
    try {
        bytes_->Commit();
    } catch (const ProgramError& error) {
        throw ProgramError(error.Kind(), file_, error.Detail());
    }
    RenameOver(temporary_, file_);
    committed_ = true;
}

}  // namespace platform
