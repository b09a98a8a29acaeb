#include "platform/TextFileReader.h"

#include "platform/NumberText.h"
#include "platform/ErrorMessage.h"
#include "platform/ProgramError.h"

namespace platform {

namespace {

// Refuses what is not a file before it is opened: a directory would open on some systems and then
// fail to read, a pipe would hold the open up until someone writes to it, and a device may never end.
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

}  // namespace

TextFileReader::TextFileReader(const FilePath& file)
    : file_(file), bytes_(RegularFile(file_), ByteFile::Mode::Read), scanner_(bytes_)
{
}

bool TextFileReader::AtEnd()
{
    return scanner_.AtEnd();
}

void TextFileReader::ThrowIfAtEnd()
{
    if (scanner_.AtEnd())
        throw ProgramError(ErrorKind::InputPastEnd, file_);
}

std::string TextFileReader::ReadField()
{
    ThrowIfAtEnd();
    return scanner_.ReadText();
}

float TextFileReader::ReadNumber()
{
    ThrowIfAtEnd();
    return ParseNumber(scanner_.ReadNumberText());
}

}  // namespace platform
