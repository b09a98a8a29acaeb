#pragma once

#include <optional>

namespace app {

// An edge of the window in twips, as the window system's pixels give it, except that the place set
// last reads back as the very value that was set while the window still stands on the pixel that
// the front end put it on for that value.
class RememberedEdge {
public:
    // `measured` is the twips of `pixels` by the front end's own rule.
    float Twips(long pixels, float measured) const
    {
        if (set_ && set_->Pixel == pixels)
            return set_->Twips;
        return measured;
    }

    void Set(float twips, long pixel) { set_ = Setting{twips, pixel}; }
    // The place set last, where the window system tells no place.
    std::optional<float> Applied() const
    {
        if (!set_)
            return std::nullopt;
        return set_->Twips;
    }

private:
    struct Setting {
        float Twips;
        long Pixel;
    };
    std::optional<Setting> set_;
};

}  // namespace app
