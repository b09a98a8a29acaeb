#include "platform/TextFileReader.h"

#include <cerrno>
#include <system_error>

#include "platform/NumberText.h"
#include "platform/ProgramError.h"

namespace platform {

TextFileReader::TextFileReader(const std::filesystem::path& file)
    : file_(file), scanner_(buffer_)
{
    std::error_code error;
    const auto status = std::filesystem::status(file, error);
    // Opening a directory for reading succeeds on some systems; reading it then fails.
    if (std::filesystem::is_directory(status))
        throw ProgramError(ErrorKind::NotAFile, file_, "It is a directory.");
    // A pipe would hold the open up until someone writes to it, and a device may never end.
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
        throw ProgramError(ErrorKind::NotAFile, file_);
    errno = 0;
    if (!buffer_.open(file_, std::ios::in | std::ios::binary))
        throw FileErrorFromErrno(errno ? errno : ENOENT, file_, ErrorKind::ReadFailed);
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
