// Loads the window from any pair of data files on any day around the season, then refreshes it.
// Besides running clean under the sanitizers: a failed load leaves the window as it was, the list
// never holds more rows than the schedule has entries, and a refresh leaves the same rows and the
// window where it stood, with the position file holding that place.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "app/Form1.h"
#include "placement/ReadPosition.h"
#include "platform/ProgramError.h"
#include "tests/support/FakeHost.h"
#include "tests/support/RecordingWindow.h"

namespace {

using namespace std::chrono;

// Like any window system, it places a window at finite coordinates only.
class FiniteWindow : public tests::RecordingWindow {
public:
    bool SetTop(float value) override { return std::isfinite(value) && RecordingWindow::SetTop(value); }
    bool SetLeft(float value) override { return std::isfinite(value) && RecordingWindow::SetLeft(value); }
};

}  // namespace

// The first byte picks the day, from ten days before the season on; the second the length of the
// position file, whose bytes come next; the rest is the schedule file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const std::string_view bytes = fuzz::AsText(data, size);
    const std::size_t positionLength = std::min<std::size_t>(data[1], size - 2);
    fuzz::WriteScratchFile("ichi.txt", bytes.substr(2, positionLength));
    fuzz::WriteScratchFile("nittei.txt", bytes.substr(2 + positionLength));

    const tests::FixedClock clock{sys_days(2009y / April / 7) + days(data[0] - 10)};
    const tests::FixedDirectory directory(fuzz::ScratchDirectory());
    FiniteWindow window;
    app::Form1 form(window, clock, directory);
    try {
        form.Form_Load();
    } catch (const platform::ProgramError& error) {
        fuzz::Require(error.Kind() == platform::ErrorKind::PositionRefused || window.calls.empty(),
                      "a failed reading changed the window");
        return 0;
    }
    fuzz::Require(window.rows.size() <= 366, "the list holds more rows than there are entries");

    const auto rows = window.rows;
    const float top = window.top, left = window.left;
    form.Label2_DblClick();
    fuzz::Require(window.rows == rows, "a refresh changed the rows of the list");
    fuzz::Require(window.top == top && window.left == left, "a refresh moved the window");
    const placement::SavedPosition saved = placement::ReadPosition(directory.Path());
    fuzz::Require(saved.SavedTop == top && saved.SavedLeft == left,
                  "the position file does not hold the window's place");
    return 0;
}
