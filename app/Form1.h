#pragma once

#include <cstdint>
#include <optional>

#include "placement/PlaceToSave.h"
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
    // Whether the window closes once Form_Unload has answered `Cancel`: after a failure the program
    // ends all the same.
    bool CloseGoesAhead(std::int16_t Cancel) const { return Cancel == 0 || failed_; }

private:
    template <typename Steps>
    void Run(Steps steps);

    platform::FormWindow& window_;
    const platform::Clock& clock_;
    const platform::ProgramDirectory& programDirectory_;
    schedule::ScheduleEntries ScheduleEntries;  // the schedule's entries, kept from one load to the next
    // What the last load read and where it put the window: every save, whatever brings it about,
    // decides from it whether to write back the place read (placement::PlaceToSave).
    std::optional<placement::AppliedPosition> applied_;
    bool failed_ = false;
};

}  // namespace app
