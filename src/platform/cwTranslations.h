#pragma once

#include <QLocale>

// The program speaks the user's language where a translation of it exists: the languages the
// system names (LANGUAGE, then LANG and LC_MESSAGES) are tried in their order, and the first one
// that is English or has a translation wins. English is the language of the source texts, so it
// needs no translation and is what is left when none of the languages has one. Qt's own dialogs
// follow in the same language.
namespace cwTranslations {
// Loads the program's and Qt's translations into the running application; call it once, after
// the application object exists and before any window or message is made.
void install();
// The locale texts are shown in: the translation's language, or English when none is loaded.
// Dates and month names a window shows follow it; numbers never do (amounts keep their ".").
QLocale uiLocale();
}  // namespace cwTranslations
