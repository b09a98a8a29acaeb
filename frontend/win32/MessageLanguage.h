#pragma once

#include "platform/Language.h"

namespace win32ui {

// The language of the program's messages: Japanese where the user's default interface language is.
platform::Language MessageLanguage();

}  // namespace win32ui
