// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>
#include <vector>

namespace {

const QString Folder = QStringLiteral(":/i18n");
const QString Prefix = QStringLiteral("torvelin_");
// English's plural forms, apart from the languages in Folder.
const QString PluralsFolder = QStringLiteral(":/i18n/plurals");

// The translators in use, ours first: speaking another language removes
// them before it installs its own.
std::vector<std::unique_ptr<QTranslator>> &installed()
{
    static std::vector<std::unique_ptr<QTranslator>> translators;
    return translators;
}

// The locale the desktop writes numbers in, as the C library reads it:
// LC_ALL, else LC_NUMERIC, else LANG.  LANGUAGE, which names the languages
// of texts, has no say in it.
QLocale numberFormats()
{
    for (const char *variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        if (const QString value = qEnvironmentVariable(variable); !value.isEmpty())
            return QLocale(value.section(u'.', 0, 0).section(u'@', 0, 0));
    }
    return QLocale::c();
}

bool isEnglish(const QString &tag)
{
    return tag == u"C" || tag == u"POSIX" || tag == u"en" || tag.startsWith(u"en_");
}

} // namespace

namespace Translations {

QStringList shipped()
{
    QStringList languages;
    for (const QString &file : QDir(Folder).entryList({Prefix + QStringLiteral("*.qm")}, QDir::Files, QDir::Name))
        languages.append(file.mid(Prefix.size()).chopped(3));
    return languages;
}

QString choose(const QStringList &preferred)
{
    QStringList languages;
    for (const QString &given : preferred) {
        QString tag = given;
        tag.replace(u'-', u'_');
        // "de_DE.UTF-8" and "de_DE@euro" as LANGUAGE may give them.
        tag = tag.section(u'.', 0, 0).section(u'@', 0, 0);
        if (tag.isEmpty())
            continue;
        if (isEnglish(tag))
            return {};
        // Only a language other than English needs the list of files.
        if (languages.isEmpty())
            languages = shipped();
        const QString language = tag.section(u'_', 0, 0);
        if (languages.contains(tag))
            return tag;
        if (languages.contains(language))
            return language;
        for (const QString &shippedOne : std::as_const(languages)) {
            if (shippedOne.section(u'_', 0, 0) == language)
                return shippedOne;
        }
    }
    return {};
}

bool speak(const QString &language)
{
    auto &translators = installed();
    for (const auto &translator : translators)
        QCoreApplication::removeTranslator(translator.get());
    translators.clear();
    QLocale::setDefault(QLocale::system());

    auto ours = std::make_unique<QTranslator>();
    if (language.isEmpty() || !ours->load(Prefix + language, Folder)) {
        // English words: dates and numbers as English writes them too,
        // where the desktop writes them in a language the program does not
        // speak (a Japanese desktop's dates in an English sentence).
        const QLocale::Language desktop = numberFormats().language();
        if (desktop != QLocale::English && desktop != QLocale::C)
            QLocale::setDefault(QLocale::c());
        // The source texts are English but for their counts: "%n answers"
        // has its singular only in the English plural forms.
        if (ours->load(Prefix + QStringLiteral("en"), PluralsFolder)) {
            QCoreApplication::installTranslator(ours.get());
            translators.push_back(std::move(ours));
        }
        return false;
    }
    QCoreApplication::installTranslator(ours.get());
    translators.push_back(std::move(ours));
    // The numbers a translation writes in its own way ("%L1": 3,7 s) follow
    // the language it speaks, unless the desktop's formats are of that
    // language already (Swiss German keeps its own).
    if (const QLocale spoken(language); spoken.language() != numberFormats().language())
        QLocale::setDefault(spoken);
    // Qt's own texts (the buttons of a message box, an edit field's context
    // menu) where the system has them; the program reads well without.
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        translators.push_back(std::move(qt));
    }
    return true;
}

void speakTheDesktopsLanguage()
{
    speak(choose(QLocale::system().uiLanguages()));
}

} // namespace Translations
