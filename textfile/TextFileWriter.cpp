#include "textfile/TextFileWriter.h"

#include <new>
#include <string>
#include <string_view>

#include "platform/ErrorMessage.h"
#include "platform/ProgramError.h"
#include "textfile/NumberText.h"

namespace platform {

namespace {

// Renaming replaces even a read-only file, so ask first whether the old file may be written.
void CheckReplaceable(const FilePath& file)
{
    if (!EntryExists(file))
        return;
    if (TypeOf(file) != FileType::Regular)
        throw ProgramError(ErrorKind::NotAFile, file);
    CheckWritable(file);
}

// Temporary names are "<name>.<process id>.<n>.tmp": no two running copies of the program share
// one, so that a copy never writes into or renames away another's.
std::string TemporaryPrefix(const std::string& name) { return name + "."; }

std::string TemporaryName(const std::string& name, unsigned long process, int attempt)
{
    return TemporaryPrefix(name) + std::to_string(process) + "." + std::to_string(attempt) + ".tmp";
}

// The number that `text` spells in decimal digits; nothing for any other text.
std::optional<unsigned long> NumberIn(std::string_view text)
{
    if (text.empty() || text.size() > 10 || text.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    unsigned long long number = 0;
    for (const char digit : text)
        number = number * 10 + static_cast<unsigned>(digit - '0');
    if (number > static_cast<unsigned long>(-1))
        return std::nullopt;
    return static_cast<unsigned long>(number);
}

// The process that a temporary name of `name` belongs to; nothing for any other name. The
// fixed name of older versions belongs to no process.
std::optional<unsigned long> OwnerOf(std::string_view entry, const std::string& name)
{
    std::string_view rest = entry.substr(TemporaryPrefix(name).size());
    if (rest == "tmp")
        return 0;
    constexpr std::string_view suffix = ".tmp";
    if (rest.size() <= suffix.size() || rest.substr(rest.size() - suffix.size()) != suffix)
        return std::nullopt;
    rest.remove_suffix(suffix.size());
    const std::size_t dot = rest.find('.');
    if (dot == std::string_view::npos || !NumberIn(rest.substr(dot + 1)))
        return std::nullopt;
    return NumberIn(rest.substr(0, dot));
}

// A save that was killed leaves its temporary file: it belongs to a process that runs no more, or
// to an earlier one of this process's id. Another copy's save in progress is left alone.
void RemoveLeftovers(const FilePath& directory, const std::string& name)
{
    const unsigned long self = ThisProcessId();
    for (const std::string& entry : NamesStartingWith(directory, TemporaryPrefix(name))) {
        const std::optional<unsigned long> owner = OwnerOf(entry, name);
        if (owner && (*owner == 0 || *owner == self || !ProcessRunning(*owner)))
            RemoveRegularFile(directory / entry);
    }
}

// Where a link or a directory of the same name stands in the way, the next name is tried.
constexpr int TemporaryNameAttempts = 8;

}  // namespace

TextFileWriter::TextFileWriter(const FilePath& file) : file_(file)
{
    CheckReplaceable(file_);
    target_ = EntryExists(file_) ? FinalPath(file_) : file_;
    const FilePath directory = target_.Directory();
    const std::string name = target_.Name();
    RemoveLeftovers(directory, name);
    const unsigned long self = ThisProcessId();
    for (int attempt = 0;; ++attempt) {
        temporary_ = directory / TemporaryName(name, self, attempt);
        if (attempt + 1 < TemporaryNameAttempts && EntryExists(temporary_))
            continue;
        try {
            bytes_.emplace(temporary_, ByteFile::Mode::CreateNew);
            return;
        } catch (const ProgramError& error) {
            // Windows reports a directory in the way as a denied access.
            const ErrorKind kind = TypeOf(temporary_) == FileType::Directory ? ErrorKind::NotAFile : error.Kind();
            throw ProgramError(kind, file_, Joined(NoteText(ErrorNote::TemporaryFileNotMade), error.Detail()));
        }
    }
}

TextFileWriter::~TextFileWriter()
{
    if (committed_ || !bytes_)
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
    } catch (const std::bad_alloc&) {
        throw ProgramError(ErrorKind::OutOfMemory, file_);
    }
}

void TextFileWriter::Commit()
{
    try {
        bytes_->Commit();
        RenameOver(temporary_, target_);
    } catch (const ProgramError& error) {
        throw ProgramError(error.Kind(), file_, error.Detail());
    }
    committed_ = true;
}

}  // namespace platform
