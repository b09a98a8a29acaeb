#include "tests/e2e/WindowReading.h"

#include <algorithm>

#include "tests/e2e/CodeStrip.h"

namespace e2e {

namespace {

// Inside the list's sunken border, left of where a scroll bar stands, and right of the dotted
// focus frame that Windows draws around the selected row.
constexpr int ListInset = 2;
constexpr int FocusFrame = 1;
constexpr int ListTextWidth = 150;
constexpr int ScrollBarProbe = layout::List.X + layout::List.Width - 8;

Rect ListText()
{
    return {layout::List.X + ListInset + FocusFrame, layout::List.Y + ListInset, ListTextWidth,
            layout::List.Height - 2 * ListInset};
}

}  // namespace

bool FormPainted(const Image& client)
{
    // Background right of the frames and between them, where a window partly off the screen's left
    // edge still shows it.
    if (client.Width() != layout::ClientWidth || !(client.At(210, 30) == layout::Background) ||
        !(client.At(100, 47) == layout::Background))
        return false;
    for (const layout::Line& line : layout::Lines)
        for (int x = layout::Pixel(std::min(line.FromX, line.ToX)); x <= layout::Pixel(std::max(line.FromX, line.ToX));
             ++x)
            for (int y = layout::Pixel(std::min(line.FromY, line.ToY));
                 y <= layout::Pixel(std::max(line.FromY, line.ToY)); ++y)
                if (!(client.At(x, y) == layout::LineColour))
                    return false;
    return true;
}

Rect TodayLineText()
{
    // The frame's bottom edge (y 600 twips) runs through the label's lowest pixel rows.
    return {layout::TodayLine.X, layout::TodayLine.Y, 190, 600 / layout::TwipsPerPixel - layout::TodayLine.Y};
}

std::optional<int> ReadTodayLine(const Image& client)
{
    return ReadCodeStrip(client, TodayLineText());
}

std::vector<ListRow> ReadListRows(const Image& client)
{
    const Rect text = ListText();
    // A row's background, where no text reaches: a selected row's band may meet the next row's ink
    // without a blank pixel row between them (Windows' list rows are as high as the font).
    const auto selected = [&](int y) { return !(client.At(text.X + text.Width - 1, y) == layout::ListBackground); };
    std::vector<ListRow> rows;
    int bandStart = -1;
    for (int y = text.Y; y <= text.Y + text.Height; ++y) {
        const bool ink = y < text.Y + text.Height && HasInk(client, {text.X, y, text.Width, 1});
        // A selected row runs as far as its highlight, whose edges may be blank or dotted.
        const bool sameRow = bandStart >= 0 && selected(y) == selected(bandStart) && (ink || selected(y));
        if (bandStart >= 0 && !sameRow) {
            // A band that touches the list's lower edge is a row cut off there.
            if (y < text.Y + text.Height) {
                // The text's own rows: not the highlight's blank edges, nor the focus frame's dotted
                // ones, which show only while the window is active.
                const auto textRow = [&](int row) {
                    const Rect line{text.X, row, text.Width, 1};
                    return HasInk(client, line) && !IsDottedRow(client, line);
                };
                int top = bandStart, bottom = y;
                while (top < bottom && !textRow(top))
                    ++top;
                while (bottom > top && !textRow(bottom - 1))
                    --bottom;
                const Rect band{text.X, top, text.Width, bottom - top};
                rows.push_back({ReadCodeStrip(client, band), selected(bandStart), band});
            }
            bandStart = -1;
        }
        if (ink && bandStart < 0)
            bandStart = y;
    }
    return rows;
}

int SelectedRow(const Image& client)
{
    const auto rows = ReadListRows(client);
    for (std::size_t row = 0; row < rows.size(); ++row)
        if (rows[row].Selected)
            return static_cast<int>(row);
    return -1;
}

std::string Describe(const std::vector<ListRow>& rows)
{
    std::string text;
    for (const ListRow& row : rows) {
        if (!text.empty())
            text += ' ';
        text += row.Code ? std::to_string(*row.Code) : std::string("(other text)");
        if (row.Selected)
            text += '*';
    }
    return text.empty() ? "(no rows)" : text;
}

Image WithoutTheList(const Image& client)
{
    Image rest = client;
    for (int y = layout::List.Y; y < layout::List.Y + layout::List.Height; ++y)
        for (int x = layout::List.X; x < layout::List.X + layout::List.Width; ++x)
            rest.Set(x, y, {});
    return rest;
}

bool ListScrolls(const Image& client)
{
    // The lowest corner: a scroll bar's button, or the list's background below its last row (a
    // list that scrolls is full to the bottom).
    for (int y = layout::List.Y + layout::List.Height - 12; y < layout::List.Y + layout::List.Height - ListInset; ++y)
        if (!(client.At(ScrollBarProbe, y) == layout::ListBackground))
            return true;
    return false;
}

}  // namespace e2e
