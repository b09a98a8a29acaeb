// The refresh of the window on the Qt front end, offscreen: the today line and a list of a full
// year's rows, and a whole load with both files.

#include <QApplication>
#include <benchmark/benchmark.h>

#include "BenchFiles.h"
#include "app/LoadView.h"
#include "frontend/qt/FormWidget.h"
#include "schedule/ReadSchedule.h"
#include "schedule/SeasonCalendar.h"
#include "schedule/ShowSchedule.h"
#include "tests/support/FakeHost.h"

namespace inprocess {

namespace {

constexpr int FullYear = 366;

// ShowSchedule alone, and with the paint that the refreshed window then gets from the event loop.
void ShowSchedule(benchmark::State& state)
{
    const bool painted = state.range(0) != 0;
    const ProgramFiles files(FullYear);
    const tests::FixedClock clock(schedule::SeasonStart);
    qtui::FormWidget window(clock, files);
    window.show();
    QApplication::processEvents();
    schedule::ScheduleEntries entries;
    const float entryCount = schedule::ReadSchedule(files.Path(), entries);
    const schedule::SeasonDay day = schedule::ComputeDayIndex(clock);
    for (auto _ : state) {
        schedule::ShowSchedule(day, entries, entryCount, window);
        if (painted)
            window.repaint();
    }
    state.counters["rows"] = entryCount;
}
BENCHMARK(ShowSchedule)->ArgName("painted")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void LoadView(benchmark::State& state)
{
    const ProgramFiles files(static_cast<int>(state.range(0)));
    const tests::FixedClock clock(schedule::SeasonStart);
    qtui::FormWidget window(clock, files);
    window.show();
    QApplication::processEvents();
    schedule::ScheduleEntries entries;
    for (auto _ : state)
        app::LoadView(window, clock, files, entries);
}
BENCHMARK(LoadView)->Arg(183)->Arg(FullYear)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace inprocess

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
