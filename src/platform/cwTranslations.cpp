/*
 * Tries the system's UI languages in order and stops at the first one that is English or C, or
 * that has the program's translation in the bundle's translations folder. Only a loaded
 * translation changes the locale, and Qt's own translation follows it. The locale is a
 * function-local static, so it stays English (US) until install finds a translation.
 */
#include "platform/cwTranslations.h"

#include "platform/cwBundle.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace {
QLocale& chosenLocale()
{
    static QLocale locale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

// Loads "<base>_<language>.qm" from the folder into a translator owned by the application.
bool installFile(const QString& base, const QLocale& language, const QString& folder)
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(language, base, QStringLiteral("_"), folder)) {
        QCoreApplication::installTranslator(translator);
        return true;
    }
    delete translator;
    return false;
}
}  // namespace

void cwTranslations::install()
{
    const QString folder = QDir(cwBundle::resourcePath()).filePath(QStringLiteral("translations"));
    for (const QString& name : QLocale::system().uiLanguages()) {
        const QLocale language(name);
        if (language.language() == QLocale::English || language.language() == QLocale::C)
            return;
        if (installFile(QStringLiteral("coinwick"), language, folder)) {
            chosenLocale() = language;
            // The result is ignored: without a Qt translation, Qt's dialogs stay in English while
            // the program's texts are translated.
            installFile(QStringLiteral("qtbase"), language, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
            return;
        }
    }
}

QLocale cwTranslations::uiLocale()
{
    return chosenLocale();
}
