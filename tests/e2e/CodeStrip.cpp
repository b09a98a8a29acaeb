#include "tests/e2e/CodeStrip.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <stdexcept>
#include <tuple>
#include <vector>

namespace e2e {

namespace {

constexpr int Bits = 9;
constexpr const char* Block = "\x81\xa1";      // ■
constexpr const char* WideSpace = "\x81\x40";  // full-width space
constexpr int InkDistance = 120;               // antialiased edges lie between the two colours

bool IsInk(Rgb pixel, Rgb background)
{
    return std::abs(pixel.Red - background.Red) + std::abs(pixel.Green - background.Green) +
               std::abs(pixel.Blue - background.Blue) >
           InkDistance;
}

// The area's background in pixel row y, at its right end, where no text reaches: its left end may
// hold the dotted focus frame that Windows draws around a list's selected row.
Rgb BackgroundAt(const Image& image, const Rect& area, int y)
{
    return image.At(area.X + area.Width - 1, y);
}

struct Run {
    int Start, End;  // columns, End past the last
};

// The runs of columns that hold ink in at least a third of the area's pixel rows that hold any:
// the blocks' bodies, not the stray pixels of other glyphs.
std::vector<Run> InkColumns(const Image& image, const Rect& area)
{
    std::vector<int> counts(static_cast<std::size_t>(area.Width), 0);
    int inkRows = 0;
    for (int y = area.Y; y < area.Y + area.Height; ++y) {
        const Rgb background = BackgroundAt(image, area, y);
        bool rowHasInk = false;
        for (int x = 0; x < area.Width; ++x)
            if (IsInk(image.At(area.X + x, y), background)) {
                ++counts[static_cast<std::size_t>(x)];
                rowHasInk = true;
            }
        inkRows += rowHasInk ? 1 : 0;
    }
    std::vector<Run> runs;
    const int needed = std::max(1, inkRows / 3);
    for (int x = 0; x < area.Width; ++x) {
        if (counts[static_cast<std::size_t>(x)] < needed)
            continue;
        if (!runs.empty() && runs.back().End == x)
            runs.back().End = x + 1;
        else
            runs.push_back({x, x + 1});
    }
    return runs;
}

}  // namespace

std::string CodeStrip(int number)
{
    if (number < 0 || number >= (1 << Bits))
        throw std::out_of_range("a code strip holds 0 to 511");
    std::string text = Block;
    for (int bit = Bits - 1; bit >= 0; --bit)
        text += (number >> bit) & 1 ? Block : WideSpace;
    return text + Block;
}

namespace {

// The distance from one cell's start to the next, from the blocks at the two ends.
double Pitch(const std::vector<Run>& runs)
{
    return static_cast<double>(runs.back().Start - runs.front().Start) / (Bits + 1);
}

}  // namespace

std::optional<double> CodeStripPitch(const Image& image, const Rect& area)
{
    if (!ReadCodeStrip(image, area))
        return std::nullopt;
    return Pitch(InkColumns(image, area));
}

std::optional<int> ReadCodeStrip(const Image& image, const Rect& area)
{
    const std::vector<Run> runs = InkColumns(image, area);
    if (runs.size() < 2)
        return std::nullopt;
    const double pitch = Pitch(runs);
    const int width = runs.front().End - runs.front().Start;
    if (pitch < 4 || width < pitch / 2)
        return std::nullopt;
    int number = 0;
    for (std::size_t i = 1; i + 1 < runs.size(); ++i) {
        const double cell = (runs[i].Start - runs.front().Start) / pitch;
        const int index = static_cast<int>(cell + 0.5);
        if (std::abs(cell - index) > 0.2 || index < 1 || index > Bits ||
            std::abs((runs[i].End - runs[i].Start) - width) > 2)
            return std::nullopt;
        number |= 1 << (Bits - index);
    }
    if (std::abs((runs.back().End - runs.back().Start) - width) > 2)
        return std::nullopt;
    return number;
}

bool IsDottedRow(const Image& image, const Rect& row)
{
    int inks = 0;
    bool previous = false;
    for (int x = row.X; x < row.X + row.Width; ++x) {
        const bool ink = IsInk(image.At(x, row.Y), BackgroundAt(image, row, row.Y));
        if (ink && previous)
            return false;
        inks += ink ? 1 : 0;
        previous = ink;
    }
    return inks >= 8;
}

bool HasInk(const Image& image, const Rect& area)
{
    for (int y = area.Y; y < area.Y + area.Height; ++y)
        for (int x = area.X; x < area.X + area.Width; ++x)
            if (IsInk(image.At(x, y), BackgroundAt(image, area, y)))
                return true;
    return false;
}

}  // namespace e2e

namespace e2e {

Image InkOf(const Image& image, const Rect& area)
{
    Image ink(area.Width, area.Height);
    for (int y = 0; y < area.Height; ++y)
        for (int x = 0; x < area.Width; ++x)
            ink.Set(x, y,
                    IsInk(image.At(area.X + x, area.Y + y), BackgroundAt(image, area, area.Y + y))
                        ? Rgb{}
                        : Rgb{255, 255, 255});
    return ink;
}

std::optional<Rgb> InkColour(const Image& image, const Rect& area)
{
    std::map<std::tuple<int, int, int>, int> counts;
    for (int y = area.Y; y < area.Y + area.Height; ++y)
        for (int x = area.X; x < area.X + area.Width; ++x) {
            const Rgb pixel = image.At(x, y);
            if (IsInk(pixel, BackgroundAt(image, area, y)))
                ++counts[{pixel.Red, pixel.Green, pixel.Blue}];
        }
    if (counts.empty())
        return std::nullopt;
    const auto most = std::max_element(counts.begin(), counts.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    const auto [red, green, blue] = most->first;
    return Rgb{static_cast<std::uint8_t>(red), static_cast<std::uint8_t>(green), static_cast<std::uint8_t>(blue)};
}

}  // namespace e2e
