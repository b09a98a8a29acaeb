// The schedule file's reading, on the shipped season and on a full year, on a full year as editors
// save it in Unicode, and on a file far longer than the entries' room, which is to fail as fast as a
// full year reads.

#include <benchmark/benchmark.h>

#include "BenchFiles.h"
#include "platform/ProgramError.h"
#include "schedule/ReadSchedule.h"

namespace inprocess {

namespace {

void ReadSchedule(benchmark::State& state)
{
    const ProgramFiles files(static_cast<int>(state.range(0)));
    const platform::FilePath directory = files.Path();
    schedule::ScheduleEntries entries;
    for (auto _ : state)
        benchmark::DoNotOptimize(schedule::ReadSchedule(directory, entries));
}
BENCHMARK(ReadSchedule)->Arg(183)->Arg(366)->Unit(benchmark::kMicrosecond);

// A full year saved in another encoding, beside the shipped code page 932.
void ReadScheduleSavedAs(benchmark::State& state, SavedAs encoding)
{
    const ProgramFiles files(366, encoding);
    const platform::FilePath directory = files.Path();
    schedule::ScheduleEntries entries;
    for (auto _ : state)
        benchmark::DoNotOptimize(schedule::ReadSchedule(directory, entries));
}
BENCHMARK_CAPTURE(ReadScheduleSavedAs, utf8, SavedAs::Utf8)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ReadScheduleSavedAs, utf8_mark, SavedAs::Utf8WithMark)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ReadScheduleSavedAs, utf16le, SavedAs::Utf16LittleEndian)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ReadScheduleSavedAs, utf16be, SavedAs::Utf16BigEndian)->Unit(benchmark::kMicrosecond);

void ReadScheduleTooLong(benchmark::State& state)
{
    const ProgramFiles files(static_cast<int>(state.range(0)));
    const platform::FilePath directory = files.Path();
    schedule::ScheduleEntries entries;
    for (auto _ : state) {
        try {
            schedule::ReadSchedule(directory, entries);
            state.SkipWithError("A schedule beyond the entries' room was read without an error");
            break;
        } catch (const platform::ProgramError&) {
        }
    }
}
BENCHMARK(ReadScheduleTooLong)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace inprocess

BENCHMARK_MAIN();
