// Prints the title and the text of a message box on the desktop, as it shows them, in UTF-8:
// MessageBoxText TITLE. The tests read the Windows build's box with it, which copies nothing to the
// clipboard under Wine. Exit status 1 where no box of that title shows.
#include <windows.h>

#include <string>

namespace {

// A box shows its text in a static control; its icon is another, without text.
BOOL CALLBACK KeepLongestText(HWND child, LPARAM found)
{
    wchar_t className[16] = {};
    GetClassNameW(child, className, 16);
    if (lstrcmpiW(className, L"Static") != 0)
        return TRUE;
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(child)), L'\0');
    GetWindowTextW(child, text.data(), static_cast<int>(text.size()) + 1);
    auto& longest = *reinterpret_cast<std::wstring*>(found);
    if (text.size() > longest.size())
        longest = text;
    return TRUE;
}

void Print(const std::wstring& text)
{
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), size, nullptr, nullptr);
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc != 2)
        return 2;
    const HWND box = FindWindowW(L"#32770", argv[1]);
    if (!box)
        return 1;
    std::wstring text;
    EnumChildWindows(box, KeepLongestText, reinterpret_cast<LPARAM>(&text));
    Print(std::wstring(argv[1]) + L"\n" + text);
    return 0;
}
