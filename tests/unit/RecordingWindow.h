#pragma once

#include <string>
#include <vector>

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
        if (row == static_cast<std::int16_t>(rows.size()))
            rows.emplace_back(text);
        else
            rows.at(static_cast<size_t>(row)) = std::string(text);
        Log("row");
    }
    void SelectListRow(std::int16_t row) override
    {
        selected = row;
        Log("select");
    }
    float Top() const override { return top; }
    float Left() const override { return left; }
    bool SetTop(float value) override
    {
        Log("top");
        if (refuseTop)
            return false;
        top = value;
        return true;
    }
    bool SetLeft(float value) override
    {
        Log("left");
        if (refuseLeft)
            return false;
        left = value;
        return true;
    }
    void BringWithinReach() override { Log("reach"); }

    std::string heading = "Today";
    std::string todayLine = "Today Game";
    std::vector<std::string> rows;
    int selected = -1;
    float top = 0;
    float left = 0;
    bool refuseTop = false;
    bool refuseLeft = false;
    // Consecutive calls of one kind are logged once, so that the log shows the order of the steps.
    std::vector<std::string> calls;

private:
    void Log(const char* call)
    {
        if (calls.empty() || calls.back() != call)
            calls.emplace_back(call);
    }
};

}  // namespace tests
