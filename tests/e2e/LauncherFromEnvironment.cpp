#include <stdexcept>

#include "tests/e2e/Launcher.h"
#include "tests/e2e/NativeLauncher.h"

namespace e2e {

std::unique_ptr<Launcher> LauncherFromEnvironment()
{
    const std::string name = EnvironmentValue("BRIMSEL_E2E_LAUNCHER", "native");
    const std::filesystem::path program = EnvironmentValue("BRIMSEL_E2E_PROGRAM", BRIMSEL_E2E_NATIVE_PROGRAM);
    if (name == "native")
        return std::make_unique<NativeLauncher>(program);
    throw std::invalid_argument("BRIMSEL_E2E_LAUNCHER names no launcher: " + name);
}

}  // namespace e2e
