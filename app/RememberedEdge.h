#pragma once

#include <optional>

namespace app {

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
