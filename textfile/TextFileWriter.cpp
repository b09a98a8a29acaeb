#include "textfile/TextFileWriter.h"

#include <cstddef>
#include <cstdint>
#include <new>
#include <string>
#include <string_view>

#include "platform/ErrorMessage.h"
#include "platform/ProgramError.h"
#include "textfile/NumberText.h"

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

// Temporary names are "<stem>.<random part>.tmp", where the stem is the name itself or, for a long
// name, its first bytes: the temporary name then fits wherever the name fits. The random part
// comes from the system's random source, so that no other user can foresee a name and take it
// first, as one could a name made of the process id.
constexpr std::size_t LongestStem = 32;
constexpr std::size_t RandomDigits = 16;

std::string TemporaryStem(const std::string& name)
{
    if (name.size() <= LongestStem)
        return name;
    // Cut before a character, never inside one, so that the name stays UTF-8 where it was.
    std::size_t cut = LongestStem;
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80)
        --cut;
    return name.substr(0, cut);
}

std::string TemporaryName(const std::string& stem, std::uint64_t random)
{
    constexpr char Digits[] = "0123456789abcdef";
    std::string name = stem + '.';
    for (std::size_t digit = RandomDigits; digit-- > 0;)
        name += Digits[(random >> (4 * digit)) & 0xF];
    return name + ".tmp";
}

bool AllOf(std::string_view text, std::string_view characters, std::size_t longest)
{
    return !text.empty() && text.size() <= longest && text.find_first_not_of(characters) == std::string_view::npos;
}

// Whether `entry` is a temporary name of `stem`, whichever process made it: this version's, or an
// earlier version's "<stem>.<process id>.<n>.tmp", which a save that was killed may have left.
bool IsTemporaryName(std::string_view entry, const std::string& stem)
{
    constexpr std::string_view suffix = ".tmp";
    if (entry.size() <= stem.size() + 1 + suffix.size() || entry.substr(0, stem.size()) != stem ||
        entry[stem.size()] != '.' || entry.substr(entry.size() - suffix.size()) != suffix)
        return false;
    const std::string_view middle = entry.substr(stem.size() + 1, entry.size() - stem.size() - 1 - suffix.size());
    if (middle.size() == RandomDigits && AllOf(middle, "0123456789abcdef", RandomDigits))
        return true;
    const std::size_t dot = middle.find('.');
    return dot != std::string_view::npos && AllOf(middle.substr(0, dot), "0123456789", 10) &&
           AllOf(middle.substr(dot + 1), "0123456789", 10);
}

// A save that was killed leaves its temporary file, which no one holds locked any more; a save in
// progress, of this copy or another, holds its own locked until it is renamed or removed.
void RemoveLeftovers(const platform::FilePath& directory, const std::string& stem)
{
    for (const std::string& entry : NamesStartingWith(directory, stem + "."))
        if (IsTemporaryName(entry, stem))
            RemoveLeftover(directory / entry);
}

// Where anything stands at a name, another is drawn: a name that someone made in its place by
// chance, or a new file that a copy checking for leftovers removed before it was locked. With
// names that no one can foresee, the last attempt fails only where something is wrong.
constexpr int TemporaryNameAttempts = 64;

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
