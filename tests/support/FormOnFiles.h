#pragma once

#include <chrono>
#include <filesystem>

#include "FakeHost.h"
#include "RecordingWindow.h"
#include "app/Form1.h"

namespace tests {

// The form on a recording window, with its files in `folder` and its clock standing on `today`,
// by default the season's first day.
struct FormOnFiles {
    explicit FormOnFiles(const std::filesystem::path& folder,
                         std::chrono::year_month_day today = std::chrono::year_month_day{std::chrono::year{2009},
                                                                                         std::chrono::April,
                                                                                         std::chrono::day{7}})
        : directory(folder), clock(today)
    {
    }
    FormOnFiles(const FormOnFiles&) = delete;
    FormOnFiles& operator=(const FormOnFiles&) = delete;

    FixedDirectory directory;
    FixedClock clock;
    RecordingWindow window;
    app::Form1 form{window, clock, directory};
};

}  // namespace tests
