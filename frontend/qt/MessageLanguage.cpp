#include "frontend/qt/MessageLanguage.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace qtui {

platform::Language MessageLanguage()
{
    return platform::LanguageOfLocaleName(QLocale::system().uiLanguages().value(0).toStdString());
}

void LoadQtTranslations(QCoreApplication& application)
{
    // Qt would otherwise load the first of the user's languages that it has a translation for, which
    // need not be the language of the program's own messages.
    const QLocale locale(MessageLanguage() == platform::Language::Japanese ? QLocale::Japanese : QLocale::English);
    auto* translator = new QTranslator(&application);
    if (translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

}  // namespace qtui
