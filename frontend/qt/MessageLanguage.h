#pragma once

#include <QCoreApplication>

#include "platform/Language.h"

namespace qtui {

// The language of the program's messages: the user's first interface language as Qt reads it from
// the locale (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).
platform::Language MessageLanguage();

// Qt's own texts, such as the buttons of a message box, in the same language, from the system's Qt
// translations where they are installed.
void LoadQtTranslations(QCoreApplication& application);

}  // namespace qtui
