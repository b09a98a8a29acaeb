#include "app/ListRowChange.h"

#include "platform/ErrorMessage.h"
#include "platform/ProgramError.h"

namespace app {

RowChange ListRowChange(std::int16_t row, long count)
{
    if (row == count)
        return RowChange::Append;
    if (row >= 0 && row < count)
        return RowChange::Replace;
    throw platform::ProgramError(platform::ErrorKind::IndexOutOfRange, {},
                                 platform::NoteText(platform::ErrorNote::ListRow, std::to_string(row)));
}

}  // namespace app
