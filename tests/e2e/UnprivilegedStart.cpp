#include "tests/e2e/UnprivilegedStart.h"

#include "tests/e2e/ProgramTest.h"

namespace e2e {

namespace {

constexpr const char* FakeTimeLibrary = "/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1";

}  // namespace

StartOptions AsUnprivilegedUser(Sandbox& files, const LocalTime& time)
{
    StartOptions options = AsOrdinaryUser(files, time);
    if (options.CommandPrefix.empty())
        return options;
    options.ExtraEnvironment["LD_PRELOAD"] = "";
    options.CommandPrefix.insert(options.CommandPrefix.end(), {"env", std::string("LD_PRELOAD=") + FakeTimeLibrary});
    return options;
}

}  // namespace e2e
