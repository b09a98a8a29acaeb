#include "tests/e2e/Image.h"

#include <fstream>
#include <ostream>
#include <sstream>

namespace e2e {

std::string Describe(Rgb colour)
{
    std::ostringstream text;
    text << "RGB(" << int{colour.Red} << ", " << int{colour.Green} << ", " << int{colour.Blue} << ')';
    return text.str();
}

std::string Describe(const Rect& rect)
{
    std::ostringstream text;
    text << '(' << rect.X << ", " << rect.Y << ") " << rect.Width << " x " << rect.Height;
    return text.str();
}

void PrintTo(Rgb colour, std::ostream* out)
{
    *out << Describe(colour);
}

void PrintTo(const Rect& rect, std::ostream* out)
{
    *out << Describe(rect);
}

Image Image::Crop(const Rect& area) const
{
    Image part(area.Width, area.Height);
    for (int y = 0; y < area.Height; ++y)
        for (int x = 0; x < area.Width; ++x)
            part.Set(x, y, At(area.X + x, area.Y + y));
    return part;
}

void Image::SavePpm(const std::filesystem::path& file) const
{
    std::ofstream out(file, std::ios::binary);
    out << "P6\n" << width_ << ' ' << height_ << "\n255\n";
    for (const Rgb& pixel : pixels_)
        out.put(static_cast<char>(pixel.Red)).put(static_cast<char>(pixel.Green)).put(static_cast<char>(pixel.Blue));
}

}  // namespace e2e
