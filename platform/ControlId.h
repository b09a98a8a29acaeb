#pragma once

namespace platform {

// The controls of the main window, by their names.
enum class ControlId {
    List1,
    Line9,
    Line8,
    Line7,
    Line6,
    Line5,
    Line4,
    Line3,
    Line2,
    Line1,
    Label1_1,
    Label2,
    Label1_0,
};

}  // namespace platform
