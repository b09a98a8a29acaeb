#pragma once

#include <cstdint>

#include "platform/Clock.h"
#include "platform/FormWindow.h"
#include "platform/ProgramDirectory.h"
#include "schedule/ScheduleEntries.h"

namespace app {

// The main window's program: its three handlers and the schedule it shows. The front end calls a
// handler for each notification; a handler that fails throws platform::ProgramError, and from
// then on every handler does nothing, so that nothing runs and nothing is written after a failure.
class Form1 {
public:
    Form1(platform::FormWindow& window, const platform::Clock& clock,
          const platform::ProgramDirectory& programDirectory);

    // The load: reads both files and fills the window (also the refresh's second half).
    void Form_Load();
    // The close: saves the place; `Cancel` 0 lets the close go ahead, as the window system's close
    // notification takes a 16-bit answer.
    void Form_Unload(std::int16_t& Cancel);
    // A double-click on the today line (Label2): saves the place, then loads again.
    void Label2_DblClick();

    bool HasFailed() const { return failed_; }

private:
    template <typename Steps>
    void Run(Steps steps);

    platform::FormWindow& window_;
    const platform::Clock& clock_;
    const platform::ProgramDirectory& programDirectory_;
    schedule::ScheduleEntries ScheduleEntries;  // the schedule's entries, kept from one load to the next
    bool failed_ = false;
};

}  // namespace app
