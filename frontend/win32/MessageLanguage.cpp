#include "frontend/win32/MessageLanguage.h"

#include <windows.h>

namespace win32ui {

platform::Language MessageLanguage()
{
    return PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_JAPANESE ? platform::Language::Japanese
                                                                       : platform::Language::English;
}

}  // namespace win32ui
