#include "placement/SavePosition.h"

#include "placement/PositionFile.h"
#include "platform/ErrorMessage.h"
#include "platform/ProgramError.h"
#include "textfile/TextFileWriter.h"

namespace placement {

namespace {

// The place is kept beside the program, so a file or a folder that the user may not write fails
// every close: the message says what to do about it.
[[noreturn]] void ThrowWithAdvice(const platform::ProgramError& error, platform::ErrorNote advice)
{
    throw platform::ProgramError(error.Kind(), error.File(),
                                 platform::Followed(error.Detail(), platform::NoteText(advice)));
}

}  // namespace

void SavePosition(const platform::FormWindow& window, const platform::ProgramDirectory& directory,
                  const std::optional<AppliedPosition>& applied)
{
    try {
        textfile::TextFileWriter writer(PositionFilePath(directory.Path()));
        const TwipsPlace place = PlaceToSave(applied, window.Place(), window.Placed());
        writer.WriteNumberLine(place.Top);
        writer.WriteNumberLine(place.Left);
        writer.Commit();
    } catch (const platform::ProgramError& error) {
        switch (error.Kind()) {
        case platform::ErrorKind::AccessDenied:
        case platform::ErrorKind::ReadOnlyFileSystem: ThrowWithAdvice(error, platform::ErrorNote::FolderNotWritable);
        case platform::ErrorKind::ReadOnlyFile: ThrowWithAdvice(error, platform::ErrorNote::FileNotWritable);
        case platform::ErrorKind::StickyFolderFile: ThrowWithAdvice(error, platform::ErrorNote::FileNotYours);
        default: throw;
        }
    }
}

}  // namespace placement
