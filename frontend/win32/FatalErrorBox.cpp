#include "frontend/win32/FatalErrorBox.h"

#include "app/WindowDescription.h"
#include "frontend/win32/ErrorStream.h"
#include "textfile/win32/WideText.h"

namespace win32ui {

namespace {

bool IsSeparator(wchar_t c)
{
    return c == L'\\' || c == L'/';
}

// How wide a character shows in the box's font: two columns for the wide characters of East Asia.
std::size_t Columns(wchar_t c)
{
    if (c >= 0xDC00 && c < 0xE000)
        return 0;  // the second half of a pair, counted with its first
    return c >= 0x1100 && !(c >= 0xFF61 && c <= 0xFF9F) ? 2 : 1;
}

std::wstring WrappedPathLine(std::wstring_view line, std::size_t columns)
{
    std::wstring wrapped;
    std::size_t width = 0;
    std::size_t breakAt = std::wstring::npos;
    std::size_t widthAtBreak = 0;
    for (const wchar_t c : line) {
        wrapped += c;
        width += Columns(c);
        if (width > columns) {
            if (breakAt != std::wstring::npos) {
                wrapped.insert(breakAt, 1, L'\n');
                width -= widthAtBreak;
            } else {
                // Before the character; the first half of a pair is the one that crosses the width.
                wrapped.insert(wrapped.size() - 1, 1, L'\n');
                width = Columns(c);
            }
            breakAt = std::wstring::npos;
        }
        if (IsSeparator(c)) {
            breakAt = wrapped.size();
            widthAtBreak = width;
        }
    }
    return wrapped;
}

}  // namespace

std::wstring BoxText(std::wstring_view message, std::size_t columns)
{
    std::wstring text;
    while (!message.empty()) {
        const std::size_t end = message.find(L'\n');
        const std::wstring_view line = message.substr(0, end);
        const bool path = line.find_first_of(L"\\/") != std::wstring_view::npos;
        text += path ? WrappedPathLine(line, columns) : std::wstring(line);
        if (end == std::wstring_view::npos)
            break;
        text += L'\n';
        message.remove_prefix(end + 1);
    }
    return text;
}

void ShowFatalErrorBox(HWND owner, const std::string& message)
{
    WriteErrorLine(message);
    const std::wstring text = BoxText(textfile::Utf8ToWide(message));
    const std::wstring caption = textfile::Utf8ToWide(app::WindowDescription.Form.Caption);
    MessageBoxW(owner, text.c_str(), caption.c_str(), MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
}

}  // namespace win32ui
