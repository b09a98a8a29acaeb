#include "tests/e2e/WindowReading.h"

#include "tests/e2e/CodeStrip.h"

namespace e2e {

namespace {

// Inside the list's sunken border, left of where a scroll bar stands.
constexpr int ListInset = 2;
constexpr int ListTextWidth = 150;
constexpr int ScrollBarProbe = layout::List.X + layout::List.Width - 8;

Rect ListText()
{
    return {layout::List.X + ListInset, layout::List.Y + ListInset, ListTextWidth, layout::List.Height - 2 * ListInset};
}

}  // namespace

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
    std::vector<ListRow> rows;
    int bandStart = -1;
    for (int y = text.Y; y <= text.Y + text.Height; ++y) {
        const bool ink = y < text.Y + text.Height && HasInk(client, {text.X, y, text.Width, 1});
        if (ink && bandStart < 0)
            bandStart = y;
        if (!ink && bandStart >= 0) {
            // A band that touches the list's lower edge is a row cut off there.
            if (y < text.Y + text.Height) {
                const Rect band{text.X, bandStart, text.Width, y - bandStart};
                rows.push_back({ReadCodeStrip(client, band), !(client.At(text.X, bandStart) == layout::ListBackground),
                                band});
            }
            bandStart = -1;
        }
    }
    return rows;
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
