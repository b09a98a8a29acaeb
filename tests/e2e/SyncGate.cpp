// Holds a save of the program at its flush to disk for as long as a test keeps a gate shut, so that
// another copy can do its own save while this one's is in progress. Preloaded (LD_PRELOAD) into the
// Linux build, or into the Wine process that runs the Windows build, whose FlushFileBuffers() ends
// in the same fsync(). BRIMSEL_SYNC_GATE names the gate: a file whose coming opens it.
// "<gate>.waiting" tells the test that a save waits there.

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

namespace {

// Only the program's temporary files wait: "<name>.<random part>.tmp".
bool IsTemporaryFile(int descriptor)
{
    char link[32];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", descriptor);
    char target[4096];
    const ssize_t length = readlink(link, target, sizeof target);
    return length > 4 && std::string(target, static_cast<std::size_t>(length)).ends_with(".tmp");
}

void WaitForGate(const std::string& gate)
{
    const std::string waiting = gate + ".waiting";
    const int marker = open(waiting.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (marker >= 0)
        close(marker);
    // A minute at most: a test that fails before it opens the gate leaves no program hanging.
    const timespec pause{0, 10'000'000};
    for (int tick = 0; tick < 6000 && access(gate.c_str(), F_OK) != 0; ++tick)
        nanosleep(&pause, nullptr);
}

}  // namespace

extern "C" int fsync(int descriptor)
{
    using Fsync = int (*)(int);
    static const auto next = reinterpret_cast<Fsync>(dlsym(RTLD_NEXT, "fsync"));
    if (const char* gate = std::getenv("BRIMSEL_SYNC_GATE"); gate && IsTemporaryFile(descriptor))
        WaitForGate(gate);
    return next(descriptor);
}
