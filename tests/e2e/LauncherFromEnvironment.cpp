#include <stdexcept>

#include "tests/e2e/Launcher.h"
#include "tests/e2e/NativeLauncher.h"
#include "tests/e2e/WineLauncher.h"

namespace e2e {

std::unique_ptr<Launcher> LauncherFromEnvironment()
{
    const std::string name = EnvironmentValue("BRIMSEL_E2E_LAUNCHER", "native");
    const std::filesystem::path program = EnvironmentValue("BRIMSEL_E2E_PROGRAM", BRIMSEL_E2E_NATIVE_PROGRAM);
    if (name == "native")
        return std::make_unique<NativeLauncher>(program);
#ifdef BRIMSEL_E2E_WINDOWS_PROGRAM
    // The Windows build, in a prefix that the test run made for it (tests/wine): "wine" in the one
    // whose desktop is up for the whole run, "wine-per-program" in the one where each program starts
    // its desktop on its own display.
    if (name == "wine" || name == "wine-per-program") {
        const bool shared = name == "wine";
        return std::make_unique<WineLauncher>(
            EnvironmentValue("BRIMSEL_E2E_PROGRAM", BRIMSEL_E2E_WINDOWS_PROGRAM),
            EnvironmentValue("BRIMSEL_E2E_WINEPREFIX",
                             shared ? BRIMSEL_E2E_WINE_PREFIX : BRIMSEL_E2E_WINE_PER_PROGRAM_PREFIX),
            BRIMSEL_E2E_WINDOWS_FILE_HOLDER, BRIMSEL_E2E_WINDOWS_BOX_READER,
            shared ? WineDesktop::Shared : WineDesktop::PerProgram);
    }
#endif
    throw std::invalid_argument("BRIMSEL_E2E_LAUNCHER names no launcher: " + name);
}

}  // namespace e2e
