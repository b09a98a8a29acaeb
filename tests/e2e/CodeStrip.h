#pragma once

#include <optional>
#include <string>

#include "tests/e2e/Image.h"

namespace e2e {

// A schedule entry that shows its own number in pixels: a row of full-width cells in code page 932,
// a block (■) at each end and, between them, nine cells that spell the number in binary, a block
// for a one and a full-width space for a zero, the highest bit first. Any font draws a block as
// one solid run of ink, so the number reads back from the ink's columns whatever the font's size.
std::string CodeStrip(int number);  // 0 to 511

// The number that the ink in `area` of `image` spells, or nothing when the ink there is no code
// strip (another text, or none). Ink is whatever differs clearly from the colour at the area's
// right edge in each pixel row, so that a highlighted row reads as well as a plain one.
std::optional<int> ReadCodeStrip(const Image& image, const Rect& area);
// The width of one cell of the code strip in `area`, in pixels: the advance of a full-width
// character in the font that drew it. Nothing where the area holds no code strip.
std::optional<double> CodeStripPitch(const Image& image, const Rect& area);

// Whether any pixel in `area` differs clearly from the colour at the area's right edge in its row.
bool HasInk(const Image& image, const Rect& area);
// Whether the pixel row `row` holds a dotted line and nothing else, as the edge of the focus frame
// that Windows draws around a list's selected row: no text.
bool IsDottedRow(const Image& image, const Rect& row);
// The shape of the ink in `area`: black ink on white, whatever the colours (such as those of a
// selected row in an active or an inactive window).
Image InkOf(const Image& image, const Rect& area);
// The colour of most of the ink in `area`: the text colour where the ink is solid blocks.
std::optional<Rgb> InkColour(const Image& image, const Rect& area);

}  // namespace e2e
