#include "frontend/win32/ModuleDirectory.h"

#include <string>
#include <windows.h>

#include "platform/ErrorMessage.h"
#include "platform/ProgramError.h"
#include "textfile/win32/WideText.h"

namespace win32ui {

platform::FilePath ModuleDirectory::Path() const
{
    // A long path may exceed MAX_PATH: grow the buffer until the name fits.
    std::wstring name(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
        if (length == 0)
            throw platform::ProgramError(platform::ErrorKind::FileNotFound, {},
                                         platform::NoteText(platform::ErrorNote::ProgramFileNameUnknown));
        if (length < name.size()) {
            // The directory is what stands before the last separator; the root keeps its own.
            const size_t separator = name.find_last_of(L"\\/", length - 1);
            const size_t end = separator == std::wstring::npos ? 0 : separator;
            const bool isRoot = end > 0 && name[end - 1] == L':';
            return platform::FilePath(textfile::WideToUtf8(std::wstring_view(name).substr(0, isRoot ? end + 1 : end)));
        }
        name.resize(name.size() * 2);
    }
}

}  // namespace win32ui
