#pragma once

#include <cstdint>

namespace app {

// What FormWindow::SetListRow does in a list of `count` rows, in both front ends: it appends where
// `row` equals the count and replaces a row below it; any other row throws ProgramError, naming the row.
enum class RowChange { Append, Replace };
RowChange ListRowChange(std::int16_t row, long count);

}  // namespace app
