// Starts programs under a private X server, again and again, and measures for each start the time
// from the process's start to the first frame whose today line is filled, and the process's peak
// resident memory. The programs take turns, so that a drift of the machine touches all alike.

#include <X11/Xlib.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "TodayLineWatch.h"
#include "tests/e2e/ChildProcess.h"
#include "tests/e2e/VirtualDisplay.h"

namespace {

using e2e::ChildProcess;
using firstframe::TodayLineWatch;
using Milliseconds = std::chrono::duration<double, std::milli>;

struct Program {
    std::string Name;
    std::filesystem::path Directory;
    std::vector<std::string> Command;
    std::vector<double> FrameMs;
    std::vector<long> PeakKib;
    int Failed = 0;
};

struct Options {
    int Runs = 20;
    std::chrono::milliseconds Limit{10000};
    firstframe::TodayLineLook Look{"Today's Brimsel 2009", {8, 24, 209, 41}, {192, 255, 192}};
    std::filesystem::path Log = "/dev/null";
    std::filesystem::path Work = std::filesystem::current_path();
    bool Samples = false;
    // A shell command run before each start, untimed: it puts back what a close has rewritten.
    std::string Setup;
    std::vector<Program> Programs;
};

constexpr const char* Usage =
    "usage: brimsel-first-frame [--runs N] [--limit-ms MS] [--title TEXT] [--line LEFT,TOP,RIGHT,BOTTOM]\n"
    "                           [--background RRGGBB] [--log FILE] [--work DIRECTORY] [--samples]\n"
    "                           --program NAME DIRECTORY COMMAND [ARGUMENT...] [--program ...]\n";

int ToNumber(const std::string& text, const std::string& what)
{
    std::size_t used = 0;
    int value = 0;
    try {
        value = std::stoi(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used != text.size() || value < 0)
        throw std::invalid_argument(what + " wants a whole number, not \"" + text + "\"");
    return value;
}

Options ParseOptions(int argc, char** argv)
{
    Options options;
    std::vector<std::string> arguments(argv + 1, argv + argc);
    std::size_t i = 0;
    auto value = [&](const std::string& option) {
        if (++i >= arguments.size())
            throw std::invalid_argument(option + " wants a value");
        return arguments[i];
    };
    for (; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        if (option == "--program") {
            if (i + 3 >= arguments.size())
                throw std::invalid_argument("--program wants a name, a directory and a command");
            Program program{arguments[i + 1], arguments[i + 2], {}, {}, {}, 0};
            for (i += 3; i < arguments.size() && arguments[i] != "--program"; ++i)
                program.Command.push_back(arguments[i]);
            --i;
            options.Programs.push_back(std::move(program));
        } else if (option == "--runs") {
            options.Runs = std::max(1, ToNumber(value(option), option));
        } else if (option == "--limit-ms") {
            options.Limit = std::chrono::milliseconds(ToNumber(value(option), option));
        } else if (option == "--title") {
            options.Look.Title = value(option);
        } else if (option == "--line") {
            const std::string text = value(option);
            firstframe::PixelRect& line = options.Look.Line;
            if (std::sscanf(text.c_str(), "%d,%d,%d,%d", &line.Left, &line.Top, &line.Right, &line.Bottom) != 4 ||
                line.Left < 0 || line.Top < 0 || line.Right <= line.Left || line.Bottom <= line.Top)
                throw std::invalid_argument("--line wants LEFT,TOP,RIGHT,BOTTOM, not \"" + text + "\"");
        } else if (option == "--background") {
            const std::string text = value(option);
            unsigned red = 0, green = 0, blue = 0;
            if (text.size() != 6 || std::sscanf(text.c_str(), "%2x%2x%2x", &red, &green, &blue) != 3)
                throw std::invalid_argument("--background wants RRGGBB, not \"" + text + "\"");
            options.Look.Background = {static_cast<std::uint8_t>(red), static_cast<std::uint8_t>(green),
                                       static_cast<std::uint8_t>(blue)};
        } else if (option == "--log") {
            options.Log = std::filesystem::absolute(value(option));
        } else if (option == "--work") {
            options.Work = std::filesystem::absolute(value(option));
        } else if (option == "--setup") {
            options.Setup = value(option);
        } else if (option == "--samples") {
            options.Samples = true;
        } else {
            throw std::invalid_argument("Unknown option " + option);
        }
    }
    if (options.Programs.empty())
        throw std::invalid_argument("No --program to measure");
    return options;
}

// Windows come and go while they are looked at: an error about one that is gone means no more than
// that it is gone.
int IgnoreXError(Display*, XErrorEvent*)
{
    return 0;
}

struct Sample {
    double FrameMs;
    long PeakKib;
};

// One start: until the today line shows, then a close as the user would make it.
std::optional<Sample> MeasureOnce(const Program& program, TodayLineWatch& watch, const Options& options)
{
    if (!options.Setup.empty() && std::system(options.Setup.c_str()) != 0)
        throw std::runtime_error("The setup command failed: " + options.Setup);
    const auto start = std::chrono::steady_clock::now();
    ChildProcess child(program.Command, {e2e::InheritedEnvironment(), program.Directory, options.Log});
    const auto deadline = start + options.Limit;
    std::optional<Window> window;
    std::optional<double> frameMs;
    while (std::chrono::steady_clock::now() < deadline) {
        if (child.HasExited()) {
            std::fprintf(stderr, "%s ended before its today line showed\n", program.Name.c_str());
            return std::nullopt;
        }
        if (!window)
            window = watch.FindWindow();
        if (window && watch.ShowsFilledLine(*window)) {
            frameMs = Milliseconds(std::chrono::steady_clock::now() - start).count();
            break;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    if (!frameMs) {
        std::fprintf(stderr, "%s showed no filled today line within %lld ms\n", program.Name.c_str(),
                     static_cast<long long>(options.Limit.count()));
        return std::nullopt;
    }

    watch.RequestClose(*window);
    if (!child.WaitForExit(std::chrono::seconds(5))) {
        std::fprintf(stderr, "%s did not end within 5 s of its close\n", program.Name.c_str());
        return std::nullopt;
    }
    child.End();
    // The next start must not find this one's window.
    const auto gone = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (watch.FindWindow() && std::chrono::steady_clock::now() < gone)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return Sample{*frameMs, child.PeakResidentKib().value_or(0)};
}

template <typename T>
double Median(std::vector<T> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? static_cast<double>(values[middle])
                             : (static_cast<double>(values[middle - 1]) + static_cast<double>(values[middle])) / 2;
}

void Report(const Program& program, bool samples)
{
    const auto [least, most] = std::minmax_element(program.FrameMs.begin(), program.FrameMs.end());
    std::printf(
        "first-frame name=%s runs=%zu failed=%d median_ms=%.1f min_ms=%.1f max_ms=%.1f "
        "peak_rss_median_kib=%.0f\n",
        program.Name.c_str(), program.FrameMs.size(), program.Failed, Median(program.FrameMs),
        program.FrameMs.empty() ? 0.0 : *least, program.FrameMs.empty() ? 0.0 : *most, Median(program.PeakKib));
    if (samples)
        for (std::size_t i = 0; i < program.FrameMs.size(); ++i)
            std::printf("sample name=%s ms=%.1f peak_rss_kib=%ld\n", program.Name.c_str(), program.FrameMs[i],
                        program.PeakKib[i]);
}

}  // namespace

int main(int argc, char** argv)
{
    Options options;
    try {
        options = ParseOptions(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n%s", error.what(), Usage);
        return 2;
    }
    try {
        // The programs are to choose X11 and nothing else.
        ::unsetenv("QT_QPA_PLATFORM");
        ::unsetenv("WAYLAND_DISPLAY");
        // The X server and window manager of the end-to-end tests, their logs in the work directory.
        const e2e::VirtualDisplay desktop(options.Work);
        ::setenv("DISPLAY", desktop.Name().c_str(), 1);
        // No session bus: an autolaunched one would cost the first start alone, and outlive the bench.
        ::setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + (options.Work / "no-session-bus").string()).c_str(), 1);
        const std::unique_ptr<Display, decltype(&XCloseDisplay)> connection(XOpenDisplay(desktop.Name().c_str()),
                                                                            &XCloseDisplay);
        if (!connection)
            throw std::runtime_error("Cannot connect to the X server at " + desktop.Name());
        XSetErrorHandler(IgnoreXError);
        TodayLineWatch watch(connection.get(), options.Look);

        // An untimed start each first: the files the programs load are then in the page cache for all.
        for (const Program& program : options.Programs)
            MeasureOnce(program, watch, options);
        // Every other round in the opposite order, so that no program is always the one that starts
        // right after another or pays for a cache that something else on the machine has just spoilt.
        for (int run = 0; run < options.Runs; ++run) {
            for (std::size_t turn = 0; turn < options.Programs.size(); ++turn) {
                Program& program = options.Programs[run % 2 ? options.Programs.size() - 1 - turn : turn];
                if (const std::optional<Sample> sample = MeasureOnce(program, watch, options)) {
                    program.FrameMs.push_back(sample->FrameMs);
                    program.PeakKib.push_back(sample->PeakKib);
                } else {
                    ++program.Failed;
                }
            }
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    bool failed = false;
    for (const Program& program : options.Programs) {
        Report(program, options.Samples);
        failed = failed || program.Failed > 0;
    }
    return failed ? EXIT_FAILURE : EXIT_SUCCESS;
}
