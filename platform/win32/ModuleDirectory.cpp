#include "platform/win32/ModuleDirectory.h"

#include <string>
#include <windows.h>

#include "platform/ProgramError.h"

namespace win32ui {

std::filesystem::path ModuleDirectory::Path() const
{
    // A long path may exceed MAX_PATH: grow the buffer until the name fits.
    std::wstring name(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
        if (length == 0)
            throw platform::ProgramError(platform::ErrorKind::FileNotFound, {},
                                         "The program's own file name is not available.");
        if (length < name.size()) {
            name.resize(length);
            return std::filesystem::path(name).parent_path();
        }
        name.resize(name.size() * 2);
    }
}

}  // namespace win32ui
