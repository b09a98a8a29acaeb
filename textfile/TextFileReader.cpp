#include "textfile/TextFileReader.h"

#include <exception>
#include <new>

#include "platform/ErrorMessage.h"
#include "platform/ProgramError.h"

namespace textfile {

namespace {

// Refuses what is not a file before it is opened: a directory would open on some systems and then
// fail to read, and opening a device may already do something. The open file is tested again,
// for what stood at the name a moment later.
const platform::FilePath& RegularFile(const platform::FilePath& file)
{
    switch (TypeOf(file)) {
    case FileType::Directory:
        throw platform::ProgramError(platform::ErrorKind::NotAFile, file,
                                     platform::NoteText(platform::ErrorNote::IsADirectory));
    case FileType::Other: throw platform::ProgramError(platform::ErrorKind::NotAFile, file);
    case FileType::Missing:
    case FileType::Regular: break;
    }
    return file;
}

// Runs `read`; an error of the library becomes the program's own, naming the file in plain words.
template <typename Read>
auto Reporting(const platform::FilePath& file, Read read)
{
    try {
        return read();
    } catch (const platform::ProgramError&) {
        throw;
    } catch (const std::bad_alloc&) {
        throw platform::ProgramError(platform::ErrorKind::OutOfMemory, file);
    } catch (const std::exception&) {
        throw platform::ProgramError(platform::ErrorKind::ReadFailed, file);
    }
}

}  // namespace

TextFileReader::TextFileReader(const platform::FilePath& file)
    : file_(file),
      bytes_(RegularFile(file_), ByteFile::Mode::Read),
      text_(bytes_),
      scanner_(text_, FieldScanner::Form::Utf8)
{
}

bool TextFileReader::AtEnd()
{
    return Reporting(file_, [this] { return scanner_.AtEnd(); });
}

void TextFileReader::ThrowIfAtEnd()
{
    if (scanner_.AtEnd())
        throw platform::ProgramError(platform::ErrorKind::InputPastEnd, file_);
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

}  // namespace textfile
