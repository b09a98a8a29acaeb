#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tests/e2e/Image.h"
#include "tests/support/FrameLines.h"

namespace e2e {

// Where the window's parts stand in its client area, in pixels at 15 twips to a pixel, and what
// a grab of the client area shows there.
namespace layout {

inline constexpr int TwipsPerPixel = 15;
// A place in twips as the pixel it falls on.
inline constexpr int Pixel(int twips)
{
    return (twips + TwipsPerPixel / 2) / TwipsPerPixel;
}
inline constexpr int ClientWidth = 212, ClientHeight = 167;
inline constexpr Rect TodayLine{8, 24, 201, 17};  // Label2: twips (120, 360), 3015 x 255
inline constexpr Rect List{8, 64, 197, 92};       // List1: twips (120, 960), 2950 x 1380
inline constexpr Rgb Background{192, 255, 192};
inline constexpr Rgb ListBackground{192, 255, 255};
inline constexpr Rgb LineColour{0, 0, 0};
inline constexpr Rgb TodayLineText{128, 64, 0};
inline constexpr Rgb ListText{128, 0, 0};

// A point of the client area, in pixels.
struct ClientPoint {
    int X, Y;
};
// The blank right end of the today line, far from its text but inside the today frame: where a
// user double-clicks to refresh.
inline constexpr ClientPoint TodayLineBlankEnd{200, 32};

using Line = tests::FrameLine;
inline constexpr const auto& Lines = tests::FrameLines;

}  // namespace layout

// Whether the form shows painted: its background, and every line of both frames along its length
// (a part off the screen grabs as black, the lines' colour).
bool FormPainted(const Image& client);

// The area of the today line that holds its text, clear of the frame's lines.
Rect TodayLineText();
std::optional<int> ReadTodayLine(const Image& client);

struct ListRow {
    std::optional<int> Code;  // the number of a code strip; nothing for another text
    bool Selected = false;
    Rect Band;  // the pixel rows of the row's ink, full width of the list's text
};

// The rows that show whole in the list, from the top, told apart by the blank pixel rows between
// their texts; a row without ink (an empty entry) does not show.
std::vector<ListRow> ReadListRows(const Image& client);
// The index of the selected row among those that show, or -1 when none shows selected.
int SelectedRow(const Image& client);
// The grab with the list painted over in black: all that the list's selection and focus leave alone.
Image WithoutTheList(const Image& client);
// The rows as a test's message shows them: "24* 25 26", the selected row starred.
std::string Describe(const std::vector<ListRow>& rows);
// Whether the list shows a vertical scroll bar, that is, holds more rows than show.
bool ListScrolls(const Image& client);

}  // namespace e2e
