// A copy of the program as far as its save goes, for the tests of saves in processes of their own:
// SaveCopy DIRECTORY TOP [EVENT]. With an event, it waits until the event is set, saves the place
// (TOP, 15) into DIRECTORY once, and ends with status 0, or 1 with the error on its error output.
// Without one, it saves again and again until it is ended, or for 20 seconds where no one ends it.
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <filesystem>

#include "placement/SavePosition.h"
#include "platform/ProgramError.h"
#include "tests/support/FakeHost.h"
#include "tests/support/RecordingWindow.h"

namespace {

void Save(const std::filesystem::path& directory, float top)
{
    tests::RecordingWindow window;
    window.top = top;
    window.left = 15;
    placement::SavePosition(window, tests::FixedDirectory(directory));
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: SaveCopy DIRECTORY TOP [EVENT]\n");
        return 2;
    }
    const std::filesystem::path directory(argv[1]);
    const float top = std::wcstof(argv[2], nullptr);
    try {
        if (argc == 3) {
            const ULONGLONG end = GetTickCount64() + 20000;
            while (GetTickCount64() < end)
                Save(directory, top);
            return 0;
        }
        const HANDLE go = OpenEventW(SYNCHRONIZE, FALSE, argv[3]);
        if (!go) {
            std::fprintf(stderr, "cannot open the event: error %lu\n", GetLastError());
            return 1;
        }
        WaitForSingleObject(go, 30000);
        CloseHandle(go);
        Save(directory, top);
        return 0;
    } catch (const platform::ProgramError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
