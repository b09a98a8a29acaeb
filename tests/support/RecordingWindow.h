#pragma once

#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "app/ListRowChange.h"
#include "platform/FormWindow.h"

namespace tests {

// A window that keeps what the program set on it, and a log of the calls in their order.
class RecordingWindow : public platform::FormWindow {
public:
    void SetCaption(platform::ControlId label, std::string_view text) override
    {
        (label == platform::ControlId::Label2 ? todayLine : heading) = std::string(text);
        Log("caption");
    }
    void ClearList() override
    {
        rows.clear();
        selected = -1;
        Log("clear");
    }
    void SetListRow(std::int16_t row, std::string_view text) override
    {
        // As the front ends' lists do: a row past the end throws the program's error.
        if (app::ListRowChange(row, static_cast<long>(rows.size())) == app::RowChange::Append)
            rows.emplace_back(text);
        else
            rows[static_cast<std::size_t>(row)] = std::string(text);
        Log("row");
    }
    void SelectListRow(std::int16_t row) override
    {
        selected = row;
        Log("select");
    }
    platform::WindowPlace Place() const override { return {top, left, pixels}; }
    platform::PixelPlace Placed() const override { return placed; }
    bool SetTop(float value) override
    {
        Log("top");
        if (refuseTop)
            return false;
        top = value;
        pixels.Top = placed.Top = PixelOf(value);
        return true;
    }
    bool SetLeft(float value) override
    {
        Log("left");
        if (refuseLeft)
            return false;
        left = value;
        pixels.Left = placed.Left = PixelOf(value);
        return true;
    }
    void BringWithinReach() override
    {
        Log("reach");
        if (!reachesTo)
            return;
        placed = *reachesTo;
        StandAt(*reachesTo);
    }
    // The window stands at `place` (the user or the window system moved it), 15 twips a pixel.
    void StandAt(platform::PixelPlace place)
    {
        pixels = place;
        top = static_cast<float>(place.Top * 15);
        left = static_cast<float>(place.Left * 15);
    }

    std::string heading = "Today";
    std::string todayLine = "Today Game";
    std::vector<std::string> rows;
    int selected = -1;
    float top = 0;
    float left = 0;
    bool refuseTop = false;
    bool refuseLeft = false;
    // Where the reach rule moves the window; nowhere when empty.
    std::optional<platform::PixelPlace> reachesTo;
    // The window's frame in pixels, where it stands and where the program's placing put it.
    platform::PixelPlace pixels;
    platform::PixelPlace placed;
    // Consecutive calls of one kind are logged once, so that the log shows the order of the steps.
    std::vector<std::string> calls;

private:
    static long PixelOf(float twips) { return std::lround(twips / 15); }

    void Log(const char* call)
    {
        if (calls.empty() || calls.back() != call)
            calls.emplace_back(call);
    }
};

}  // namespace tests
