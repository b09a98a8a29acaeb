#pragma once

#include <string>
#include <string_view>

#include "platform/FilePath.h"
#include "platform/Language.h"
#include "platform/ProgramError.h"

namespace platform {

// The table of the program's messages: each error kind, and each of the program's own notes on
// an error, in English and in Japanese. The front ends only show what it composes.

// What the program says of an error beyond its kind; `value` takes the place of "{}" in it.
enum class ErrorNote {
    IsADirectory,
    TemporaryFileNotMade,
    FolderNotWritable,
    ReadOnlyAttribute,
    ProgramFileNameUnknown,
    WindowSystemName,
    TopEdge,
    LeftEdge,
    ScheduleEntry,
    ListRow,
    ListRefusesRow,
    WindowClass,
    WindowPart,
};
BilingualText NoteText(ErrorNote note, std::string_view value = {});

// The kind's own text, which the message begins with.
std::string_view ErrorName(ErrorKind kind, Language language);

// `note`, then ": " and `more` (the system's words on the failure beneath it) where there are any.
BilingualText Joined(const BilingualText& note, const BilingualText& more);

// `first`, then `next` on a line of its own.
BilingualText Followed(const BilingualText& first, const BilingualText& next);

// The message that the box shows: the kind's text; "File: " and the path, where the error
// concerns a file; the detail. One line each.
std::string ErrorMessage(ErrorKind kind, const FilePath& file, const BilingualText& detail, Language language);
std::string ErrorMessage(const ProgramError& error, Language language);

// Within a catch block: the message of the exception being handled, a ProgramError's own or
// "Unexpected error" with what any other exception says of itself.
std::string MessageOfCurrentException(Language language);

// A message as one line of the error stream: its lines joined by a space.
std::string OneLine(std::string_view message);

}  // namespace platform
