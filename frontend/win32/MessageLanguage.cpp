#include "frontend/win32/MessageLanguage.h"

#include <windows.h>

namespace win32ui {

platform::Language MessageLanguage()
{
    return platform::LanguageOfLanguageId(GetUserDefaultUILanguage());
}

}  // namespace win32ui
