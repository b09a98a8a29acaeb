#include <windows.h>

#include "frontend/win32/LocalClock.h"
#include "frontend/win32/MainWindow.h"
#include "frontend/win32/ModuleDirectory.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand)
{
    const win32ui::LocalClock clock;
    const win32ui::ModuleDirectory directory;
    win32ui::MainWindow window(instance, clock, directory);
    if (!window.Load())
        return 1;
    window.Show(showCommand);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return window.ExitStatus();
}
