#pragma once

#include "tests/e2e/Session.h"

namespace e2e::layout {

// The days the tests start the program on, at noon in UTC, and the entry its today line shows then.
inline const LocalTime SeasonStart{"2009-04-07 12:00:00", "UTC"};  // entry 0
inline const LocalTime May1{"2009-05-01 12:00:00", "UTC"};         // entry 24
inline const LocalTime Day181{"2009-10-05 12:00:00", "UTC"};       // entry 181

}  // namespace e2e::layout
