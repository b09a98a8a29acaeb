#pragma once

#include <string>

#include "tests/support/PositionBytes.h"

namespace e2e {

// The bytes of the program's data files, as tests write them: code page 932, CRLF.

// A schedule of `count` lines whose entry k is the code strip of k.
std::string CodedSchedule(int count);
using tests::PositionFile;

// 期間外です。, the today line's out-of-season notice, and 終了, the list's end-of-season mark.
inline constexpr const char* OutOfSeasonNotice = "\x8a\xfa\x8a\xd4\x8a\x4f\x82\xc5\x82\xb7\x81\x42";
inline constexpr const char* SeasonOverMark = "\x8f\x49\x97\xb9";

}  // namespace e2e
