// The save of the position file as a close makes it: a temporary file of its own, locked, given the
// old file's mode, written, put on the disk and renamed over the old one. Most of it is the disk's
// flush, so the figure says more of the machine than of the program; beside it the same save
// without the flush's wait, on a file system in memory where there is one.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "BenchFiles.h"
#include "placement/PositionFile.h"
#include "textfile/TextFileWriter.h"

namespace inprocess {

namespace {

void Save(benchmark::State& state, const platform::FilePath& file)
{
    for (auto _ : state) {
        textfile::TextFileWriter writer(file);
        writer.WriteNumberLine(1500);
        writer.WriteNumberLine(3000);
        writer.Commit();
    }
}

void SavePosition(benchmark::State& state)
{
    const ProgramFiles files(183);
    Save(state, placement::PositionFilePath(files.Path()));
}
BENCHMARK(SavePosition)->Unit(benchmark::kMicrosecond);

// A folder of its own in /dev/shm, where the flush costs nothing: what the program itself spends.
void SavePositionInMemory(benchmark::State& state)
{
    std::string folder = "/dev/shm/brimsel-bench-XXXXXX";
    if (!::mkdtemp(folder.data())) {
        state.SkipWithError("no folder in /dev/shm");
        return;
    }
    Save(state, platform::FilePath(folder) / "ichi.txt");
    std::filesystem::remove_all(folder);
}
BENCHMARK(SavePositionInMemory)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace inprocess

BENCHMARK_MAIN();
