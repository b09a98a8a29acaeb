// Holds a file open as another program on the user's desktop would:
// HoldFile FILE shared|exclusive|exclusive:MILLISECONDS. "shared" shares reading, writing and
// deleting, as a scanner or an indexer does, and lets go a moment after a save's temporary file
// "FILE.<...>.tmp" appears beside it; "exclusive" shares nothing and holds on until it is ended, or
// lets go that many milliseconds after it opened the file. Says "held" on its output once the file
// is open.
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>

namespace {

bool TemporaryFileBeside(const std::wstring& file)
{
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW((file + L".*.tmp").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return false;
    FindClose(search);
    return true;
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: HoldFile FILE shared|exclusive|exclusive:MILLISECONDS\n");
        return 2;
    }
    const std::wstring file = argv[1];
    const bool shared = std::wcscmp(argv[2], L"shared") == 0;
    const HANDLE handle =
        CreateFileW(file.c_str(), GENERIC_READ, shared ? FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE : 0,
                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        std::fprintf(stderr, "cannot open the file: error %lu\n", GetLastError());
        return 1;
    }
    std::printf("held\n");
    std::fflush(stdout);
    if (!shared) {
        const wchar_t* time = std::wcschr(argv[2], L':');
        Sleep(time ? static_cast<DWORD>(std::wcstoul(time + 1, nullptr, 10)) : INFINITE);
        CloseHandle(handle);
        std::printf("released\n");
        return 0;
    }
    while (!TemporaryFileBeside(file))
        Sleep(1);
    // Long enough that the save meets the file still open.
    Sleep(50);
    CloseHandle(handle);
    std::printf("released\n");
    return 0;
}
