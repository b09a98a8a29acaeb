#include "textfile/TextFileReader.h"

#include <exception>
#include <new>

#include "platform/ErrorMessage.h"
#include "platform/ProgramError.h"

namespace platform {

namespace {

// Refuses what is not a file before it is opened: a directory would open on some systems and then
// fail to read, and opening a device may already do something. The open file is tested again,
// for what stood at the name a moment later.
const FilePath& RegularFile(const FilePath& file)
{
    switch (TypeOf(file)) {
    case FileType::Directory: throw ProgramError(ErrorKind::NotAFile, file, NoteText(ErrorNote::IsADirectory));
    case FileType::Other: throw ProgramError(ErrorKind::NotAFile, file);
    case FileType::Missing:
    case FileType::Regular: break;
    }
    return file;
}

// Runs `read`; an error of the library becomes the program's own, naming the file in plain words.
template <typename Read>
auto Reporting(const FilePath& file, Read read)
{
    try {
        return read();
    } catch (const ProgramError&) {
        throw;
    } catch (const std::bad_alloc&) {
        throw ProgramError(ErrorKind::OutOfMemory, file);
    } catch (const std::exception&) {
        throw ProgramError(ErrorKind::ReadFailed, file);
    }
}

}  // namespace

TextFileReader::TextFileReader(const FilePath& file)
    : file_(file), bytes_(RegularFile(file_), ByteFile::Mode::Read), scanner_(bytes_)
{
}

bool TextFileReader::AtEnd()
{
    return Reporting(file_, [this] { return scanner_.AtEnd(); });
}

void TextFileReader::ThrowIfAtEnd()
{
    if (scanner_.AtEnd())
        throw ProgramError(ErrorKind::InputPastEnd, file_);
}

std::string TextFileReader::ReadField()
{
    return Reporting(file_, [this] {
        ThrowIfAtEnd();
        return scanner_.ReadText();
    });
}

float TextFileReader::ReadNumber()
{
    return Reporting(file_, [this] {
        ThrowIfAtEnd();
        return scanner_.ReadNumber();
    });
}

}  // namespace platform
