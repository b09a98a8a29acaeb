#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/ErrorMessage.h"
#include "platform/Language.h"

namespace app {

// What both front ends do alike around the window's toolkit calls, written once.

// Runs a handler of the form. A failure is reported through `report`, which takes its message in
// the user's language (asked for only then) and ends the program; returns whether it completed.
template <typename Handler, typename Report>
bool Dispatch(platform::Language (*language)(), Handler&& handler, Report&& report)
{
    try {
        handler();
        return true;
    } catch (...) {
        report(platform::MessageOfCurrentException(language()));
    }
    return false;
}

// What FormWindow::SetListRow does in a list of `count` rows: it appends where `row` equals the
// count and replaces a row below it; any other row throws ProgramError, naming the row.
enum class RowChange { Append, Replace };
RowChange ListRowChange(std::int16_t row, long count);

// An edge of the window in twips, as the window system's pixels give it, except that the place set
// last reads back as the very value that was set while the window still stands on the pixel it gave.
class RememberedEdge {
public:
    // `pixelOf` gives the pixel of a place in twips, `twipsOf` the place in twips of a pixel.
    template <typename PixelOf, typename TwipsOf>
    float Twips(long pixels, PixelOf pixelOf, TwipsOf twipsOf) const
    {
        if (set_ && pixelOf(*set_) == pixels)
            return *set_;
        return twipsOf(pixels);
    }

    void Set(float twips) { set_ = twips; }
    // The place set last, where the window system tells no place.
    std::optional<float> Applied() const { return set_; }

private:
    std::optional<float> set_;
};

}  // namespace app
