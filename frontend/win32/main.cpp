#include <windows.h>

#include <optional>

#include "app/Dispatch.h"
#include "frontend/win32/FatalErrorBox.h"
#include "frontend/win32/LocalClock.h"
#include "frontend/win32/MainWindow.h"
#include "frontend/win32/MessageLanguage.h"
#include "frontend/win32/ModuleDirectory.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand)
{
    const win32ui::LocalClock clock;
    const win32ui::ModuleDirectory directory;
    std::optional<win32ui::MainWindow> window;
    // No window has shown yet: the box stands on its own.
    if (!app::Dispatch(
            win32ui::MessageLanguage, [&] { window.emplace(instance, clock, directory); },
            [](const std::string& message) { win32ui::ShowFatalErrorBox(nullptr, message); }))
        return 1;
    if (!window->Load())
        return 1;
    window->Show(showCommand);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return window->ExitStatus();
}
