#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string_view>

#include "platform/ControlId.h"

namespace app {

// The main window's layout: the window, then its controls in stacking order from the top. Places
// are in twips within the client area. Texts (the window's caption, the labels' captions, the font's
// face) are UTF-8, as the schedule's entries; names are ASCII. Both front ends build the window
// from this table and from nothing else.

struct Rgb {
    std::uint8_t Red, Green, Blue;
};

struct Rect {
    int Left, Top, Width, Height;
};

struct Point {
    int X, Y;
};

enum class ControlKind { ListBox, Line, Label };

struct FontDescription {
    std::string_view Face;
    float Points;
    int Weight;
    int CharSet;
};

struct ControlDescription {
    platform::ControlId Id;
    std::string_view Name;
    ControlKind Kind;
    Rect Box;        // labels and the list box
    Point From, To;  // lines
    Rgb Foreground;  // lines take the system's window-text colour instead
    Rgb Background;
    FontDescription Font;
    int TabIndex;  // -1: takes no focus
    std::string_view Caption;
};

struct FormDescription {
    std::string_view Caption;
    Rgb Background;
    int ClientWidth, ClientHeight;
};

struct WindowDescriptionTable {
    FormDescription Form;
    std::array<ControlDescription, 13> Controls;
    // The label that names the list for a screen reader, which reads it just before the list.
    platform::ControlId ListHeading;
};

inline constexpr int ShiftJisCharSet = 128;
inline constexpr int NormalWeight = 400;
inline constexpr int BoldWeight = 700;
inline constexpr std::string_view GothicFace = "ＭＳ ゴシック";

namespace description_detail {

inline constexpr Rgb FormGreen{192, 255, 192};
inline constexpr FontDescription SmallFont{GothicFace, 8.25f, NormalWeight, ShiftJisCharSet};
inline constexpr FontDescription BoldFont{GothicFace, 9.0f, BoldWeight, ShiftJisCharSet};

constexpr ControlDescription Line(platform::ControlId id, std::string_view name, Point from, Point to)
{
    return {id, name, ControlKind::Line, {}, from, to, {}, {}, {}, -1, {}};
}

constexpr ControlDescription Label(platform::ControlId id, std::string_view name, Rect box, Rgb text,
                                   FontDescription font, int tabIndex, std::string_view caption)
{
    return {id, name, ControlKind::Label, box, {}, {}, text, FormGreen, font, tabIndex, caption};
}

}  // namespace description_detail

inline constexpr WindowDescriptionTable WindowDescription = [] {
    using namespace description_detail;
    using platform::ControlId;
    // One control a line, as the window lays them out.
    // clang-format off
    return WindowDescriptionTable{
        {"Today's Brimsel 2009", FormGreen, 3180, 2505},
        {{
            {ControlId::List1, "List1", ControlKind::ListBox, {120, 960, 2950, 1380}, {}, {},
             {128, 0, 0}, {192, 255, 255}, SmallFont, 2, {}},
            Line(ControlId::Line9, "Line9", {80, 1080}, {80, 800}),
            Line(ControlId::Line8, "Line8", {240, 800}, {80, 800}),
            Line(ControlId::Line7, "Line7", {3120, 800}, {3120, 1080}),
            Line(ControlId::Line6, "Line6", {1000, 800}, {3120, 800}),
            Line(ControlId::Line5, "Line5", {3120, 200}, {3120, 600}),
            Line(ControlId::Line4, "Line4", {80, 600}, {3120, 600}),
            Line(ControlId::Line3, "Line3", {80, 600}, {80, 200}),
            Line(ControlId::Line2, "Line2", {200, 200}, {80, 200}),
            Line(ControlId::Line1, "Line1", {720, 200}, {3120, 200}),
            Label(ControlId::Label1_1, "Label1(1)", {240, 720, 735, 255}, {128, 0, 0}, SmallFont, 3,
                  "Schedule"),
            Label(ControlId::Label2, "Label2", {120, 360, 3015, 255}, {128, 64, 0}, BoldFont, 1,
                  "Today Game"),
            Label(ControlId::Label1_0, "Label1(0)", {240, 120, 2055, 255}, {64, 0, 0}, SmallFont, 0,
                  "Today"),
        }},
        ControlId::Label1_1,
    };
    // clang-format on
}();

// A control by its id: the ids count the controls in the table's order.
constexpr const ControlDescription& Control(platform::ControlId id)
{
    return WindowDescription.Controls[static_cast<std::size_t>(id)];
}

static_assert(static_cast<std::size_t>(platform::ControlId::Label1_0) + 1 == WindowDescription.Controls.size());
static_assert(
    [] {
        for (std::size_t i = 0; i < WindowDescription.Controls.size(); ++i) {
            if (WindowDescription.Controls[i].Id != static_cast<platform::ControlId>(i))
                return false;
        }
        return true;
    }(),
    "the ids must count the controls in the table's order");

inline constexpr std::size_t LabelCount = [] {
    std::size_t count = 0;
    for (const ControlDescription& control : WindowDescription.Controls)
        count += control.Kind == ControlKind::Label ? 1 : 0;
    return count;
}();

// A label's place among the labels, in the table's order. Any other control is a fault of the
// program, which ends it.
constexpr std::size_t LabelIndex(platform::ControlId id)
{
    if (Control(id).Kind != ControlKind::Label)
        std::terminate();
    std::size_t index = 0;
    for (std::size_t i = 0; i < static_cast<std::size_t>(id); ++i)
        index += WindowDescription.Controls[i].Kind == ControlKind::Label ? 1 : 0;
    return index;
}

// The controls that a screen reader reads, in its order: the labels in their tab order, except the
// list's heading, then the heading and the list.
inline constexpr std::array<platform::ControlId, LabelCount + 1> ReadingOrder = [] {
    std::array<platform::ControlId, LabelCount + 1> order{};
    std::size_t count = 0;
    for (int tab = 0; count + 2 < order.size(); ++tab) {
        for (const ControlDescription& control : WindowDescription.Controls) {
            if (control.Kind == ControlKind::Label && control.TabIndex == tab &&
                control.Id != WindowDescription.ListHeading)
                order[count++] = control.Id;
        }
    }
    order[count++] = WindowDescription.ListHeading;
    for (const ControlDescription& control : WindowDescription.Controls) {
        if (control.Kind == ControlKind::ListBox)
            order[count] = control.Id;
    }
    return order;
}();

}  // namespace app
