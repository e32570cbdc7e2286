// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

// The program speaks English unless the desktop asks for a language it
// ships a translation of (translations/): German, French, Spanish, Italian
// or Brazilian Portuguese.  The desktop's languages come from LANGUAGE (a
// list such as "de:fr"), else LC_ALL, LC_MESSAGES or LANG, as Qt reads them.
namespace Translations {

// The shipped languages, named as their files are ("de", "pt_BR").
QStringList shipped();

// The shipped language to speak for the languages a user prefers, best
// first (QLocale::uiLanguages(): "de-DE", "pt-BR", "en"): the first one that
// is English or shipped decides; a region the program has no file for takes
// the language's other one ("pt-PT" reads "pt_BR").  Empty for English.
QString choose(const QStringList &preferred);

// Speaks language from now on, with Qt's own dialogs and menus in it too
// where the system has Qt's translations, and numbers written as the
// language writes them; an empty language, or one with no file, speaks
// English again (with "1 answer" where the source says "%n answers").
// Windows made earlier keep their texts.
// False when there is no translation of language.
bool speak(const QString &language);

// At start-up, before any window: the language the desktop asks for.  For
// English, only the singulars of the texts that hold a count are loaded.
void speakTheDesktopsLanguage();

} // namespace Translations
