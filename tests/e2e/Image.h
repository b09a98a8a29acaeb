#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace e2e {

struct Rgb {
    std::uint8_t Red = 0, Green = 0, Blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

std::string Describe(Rgb colour);  // "RGB(192, 255, 192)"
void PrintTo(Rgb colour, std::ostream* out);

struct Rect {
    int X = 0, Y = 0, Width = 0, Height = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

std::string Describe(const Rect& rect);  // "(x, y) w x h"
void PrintTo(const Rect& rect, std::ostream* out);

// Pixels grabbed from the screen, row by row from the top-left.
class Image {
public:
    Image() = default;
    Image(int width, int height) : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height)) {}

    int Width() const { return width_; }
    int Height() const { return height_; }
    Rgb At(int x, int y) const { return pixels_.at(static_cast<std::size_t>(y * width_ + x)); }
    void Set(int x, int y, Rgb colour) { pixels_.at(static_cast<std::size_t>(y * width_ + x)) = colour; }
    Image Crop(const Rect& area) const;
    friend bool operator==(const Image&, const Image&) = default;

    // As a binary PPM, which any image viewer opens: for looking at what a failing test saw.
    void SavePpm(const std::filesystem::path& file) const;

private:
    int width_ = 0, height_ = 0;
    std::vector<Rgb> pixels_;
};

}  // namespace e2e
