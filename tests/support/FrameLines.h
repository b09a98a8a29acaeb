#pragma once

namespace tests {

// A line of the form's two frames in twips, from one end to the other, as the layout gives it and
// both builds must draw it: every pixel between its ends in the line colour.
struct FrameLine {
    const char* Name;
    int FromX, FromY, ToX, ToY;
};

inline constexpr FrameLine FrameLines[] = {
    // the upper frame
    {"Line1", 720, 200, 3120, 200},
    {"Line2", 200, 200, 80, 200},
    {"Line3", 80, 600, 80, 200},
    {"Line4", 80, 600, 3120, 600},
    {"Line5", 3120, 200, 3120, 600},
    // the lower frame
    {"Line6", 1000, 800, 3120, 800},
    {"Line7", 3120, 800, 3120, 1080},
    {"Line8", 240, 800, 80, 800},
    {"Line9", 80, 1080, 80, 800},
};

}  // namespace tests
