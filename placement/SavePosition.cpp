#include "placement/SavePosition.h"

#include "placement/PositionFile.h"
#include "platform/ErrorMessage.h"
#include "platform/ProgramError.h"
#include "textfile/TextFileWriter.h"

namespace placement {

namespace {

// The place is kept beside the program, so a folder that the user may not write fails every close:
// the message says what to do about it.
[[noreturn]] void ThrowWithFolderAdvice(const platform::ProgramError& error)
{
    throw platform::ProgramError(
        error.Kind(), error.File(),
        platform::Followed(error.Detail(), platform::NoteText(platform::ErrorNote::FolderNotWritable)));
}

}  // namespace

void SavePosition(const platform::FormWindow& window, const platform::ProgramDirectory& directory,
                  const std::optional<AppliedPosition>& applied)
{
    try {
        textfile::TextFileWriter writer(PositionFilePath(directory.Path()));
        const TwipsPlace place = PlaceToSave(applied, window.Place());
        writer.WriteNumberLine(place.Top);
        writer.WriteNumberLine(place.Left);
        writer.Commit();
    } catch (const platform::ProgramError& error) {
        if (error.Kind() == platform::ErrorKind::AccessDenied ||
            error.Kind() == platform::ErrorKind::ReadOnlyFileSystem)
            ThrowWithFolderAdvice(error);
        throw;
    }
}

}  // namespace placement
