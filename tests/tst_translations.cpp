// SPDX-License-Identifier: GPL-3.0-or-later
//
// The shipped translations are whole and true to their sources: lupdate
// run over today's sources into a copy of each .ts file finds no message
// new, changed or gone since the file was last translated; every
// translation keeps its source's place markers and the program's name; a
// count reads in the plural form its language gives it; each language's
// glossary (translations/glossary-LANG.tsv) is followed by every text that
// names one of its things; and the program picks the language a desktop
// asks for.

#include "app/Translations.h"
#include "modes/DrillReviewFrm.h"
#include "rules/DrillRecord.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

struct Message
{
    QString context;
    QString source;
    QString type; // "", "unfinished", "vanished", "obsolete"
    QStringList translations; // one, or one a plural form
};

QList<Message> readTs(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return {};
    }
    QList<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == u"name") {
            context = xml.readElementText();
        } else if (name == u"message") {
            message = {context, {}, {}, {}};
        } else if (name == u"source") {
            message.source = xml.readElementText();
        } else if (name == u"translation") {
            message.type = xml.attributes().value(QLatin1StringView("type")).toString();
            // Plural forms stand in <numerusform> elements of their own.
            QString text;
            while (!xml.atEnd() && (xml.readNext() != QXmlStreamReader::EndElement || xml.name() != u"translation")) {
                if (xml.isCharacters())
                    text += xml.text();
                else if (xml.isStartElement() && xml.name() == u"numerusform")
                    message.translations.append(xml.readElementText());
            }
            if (message.translations.isEmpty())
                message.translations.append(text);
            messages.append(message);
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return messages;
}

QString tsFile(const QString &language)
{
    return QStringLiteral(TORVELIN_SOURCE_DIR "/translations/torvelin_%1.ts").arg(language);
}

// A thing of the glossary: the English term, the translations that name it
// (any one will do: a noun and its verb), and the contexts where the English
// word means something else.
struct Term
{
    QString english;
    QStringList translations;
    QStringList notIn;
};

QList<Term> readGlossary(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = path + QStringLiteral(": ") + file.errorString();
        return {};
    }
    QList<Term> terms;
    int number = 0;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).chopped(1);
        ++number;
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList columns = line.split(u'\t');
        if (columns.size() < 2 || columns.at(0).isEmpty() || columns.at(1).isEmpty()) {
            *error = QStringLiteral("%1:%2: a term and its translation, separated by a tab").arg(path).arg(number);
            return {};
        }
        Term term{columns.at(0), columns.at(1).split(QStringLiteral(" | ")), {}};
        if (columns.size() > 2 && !columns.at(2).isEmpty())
            term.notIn = columns.at(2).split(u',');
        terms.append(term);
    }
    return terms;
}

QString withoutShortcut(QString text)
{
    return text.remove(u'&');
}

QStringList markers(const QString &text)
{
    QStringList found;
    // "%L1" is "%1" written as the language writes numbers.
    static const QRegularExpression Marker(QStringLiteral("%L?(\\d+|n)"));
    for (const QRegularExpressionMatch &match : Marker.globalMatch(text))
        found.append(match.captured(1));
    found.sort();
    return found;
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void eachShippedLanguageHasItsFile();
    void nothingLeftToTranslate_data();
    void nothingLeftToTranslate();
    void translationsKeepTheirMarkers_data();
    void translationsKeepTheirMarkers();
    void countsTakeTheirPluralForms_data();
    void countsTakeTheirPluralForms();
    void runSummaryCountsEachPart_data();
    void runSummaryCountsEachPart();
    void glossaryIsFollowed_data();
    void glossaryIsFollowed();
    void qtSpeaksTheLanguageToo_data();
    void qtSpeaksTheLanguageToo();
    void choosesTheDesktopsLanguage_data();
    void choosesTheDesktopsLanguage();
    void speaksAndFallsBackToEnglish();
};

// The languages compiled in are those of the .ts files, and only those.
void TestTranslations::eachShippedLanguageHasItsFile()
{
    QStringList files = QDir(QStringLiteral(TORVELIN_SOURCE_DIR "/translations"))
                                .entryList({QStringLiteral("torvelin_*.ts")}, QDir::Files, QDir::Name);
    for (QString &file : files)
        file = file.mid(9).chopped(3);
    // English is the source: its file holds only its plural forms.
    QVERIFY(files.removeOne(QStringLiteral("en")));
    QCOMPARE(Translations::shipped(), files);
    QVERIFY(!files.isEmpty());
}

void TestTranslations::nothingLeftToTranslate_data()
{
    translationsKeepTheirMarkers_data();
    // ... and English's plural forms.
    QTest::newRow("en") << QStringLiteral("en");
}

// lupdate over today's sources into a copy of the file: a text added to the
// code and never translated comes back unfinished, one taken out vanished.
void TestTranslations::nothingLeftToTranslate()
{
    QFETCH(QString, language);
    QTemporaryDir work;
    QVERIFY(work.isValid());
    const QString copy = work.filePath(QFileInfo(tsFile(language)).fileName());
    QVERIFY(QFile::copy(tsFile(language), copy));
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);

    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    QStringList arguments{QStringLiteral("-locations"), QStringLiteral("none"), QStringLiteral("-I"),
                          QStringLiteral(TORVELIN_SOURCE_DIR), QStringLiteral("@" TORVELIN_LUPDATE_SOURCES),
                          QStringLiteral("-ts"), copy};
    if (language == u"en")
        arguments.prepend(QStringLiteral("-pluralonly"));
    lupdate.start(QStringLiteral(TORVELIN_LUPDATE), arguments);
    QVERIFY(lupdate.waitForFinished(120000));
    const QByteArray said = lupdate.readAll();
    QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0, said.constData());
    // A text lupdate cannot read (a tr() with no class to name it) would
    // never reach the file.
    QVERIFY2(!said.contains("cannot be called without context") && !said.contains("unknown namespace/class"),
             said.constData());

    QString error;
    const QList<Message> messages = readTs(copy, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(messages.size() > (language == u"en" ? 5 : 50));
    QStringList left;
    for (const Message &message : messages) {
        const bool empty = std::any_of(message.translations.cbegin(), message.translations.cend(),
                                       [](const QString &t) { return t.isEmpty(); });
        if (!message.type.isEmpty() || empty)
            left.append(QStringLiteral("%1 \"%2\" (%3)").arg(message.context, message.source,
                                                             message.type.isEmpty() ? QStringLiteral("empty") : message.type));
    }
    QVERIFY2(left.isEmpty(), qPrintable(QStringLiteral("run `cmake --build build --target update_translations` "
                                                       "and translate:\n")
                                        + left.join(u'\n')));
}

void TestTranslations::translationsKeepTheirMarkers_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : Translations::shipped())
        QTest::newRow(qPrintable(language)) << language;
}

// A translation that drops a %1 loses the count or the key it stood for; one
// that translates the program's name loses the program.
void TestTranslations::translationsKeepTheirMarkers()
{
    QFETCH(QString, language);
    QString error;
    const QList<Message> messages = readTs(tsFile(language), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QStringList wrong;
    for (const Message &message : messages) {
        for (const QString &translation : message.translations) {
            if (translation.isEmpty())
                continue;
            if (markers(translation) != markers(message.source))
                wrong.append(QStringLiteral("\"%1\" -> \"%2\": markers differ").arg(message.source, translation));
            if (message.source.contains(u"Torvelin") && !translation.contains(u"Torvelin"))
                wrong.append(QStringLiteral("\"%1\" -> \"%2\": the name is gone").arg(message.source, translation));
            if (translation.contains(u"  ") || translation != translation.trimmed())
                wrong.append(QStringLiteral("\"%1\" -> \"%2\": stray spaces").arg(message.source, translation));
        }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
}

void TestTranslations::countsTakeTheirPluralForms_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QByteArray>("context");
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("text");

    const auto row = [](const char *name, const QString &language, const char *context, const char *source, int count,
                        const QString &text) {
        QTest::newRow(name) << language << QByteArray(context) << QByteArray(source) << count << text;
    };
    // English has forms of its own: the source text is its plural.
    row("en, one answer", {}, "TDrillReviewFrm", "%n answers", 1, "1 answer");
    row("en, a time", {}, "TDrillReviewFrm", "%n times", 3, "3 times");
    row("en, one day", {}, "HistoryChart", "%n days ago", 1, "1 day ago");
    row("en, answers of the last days", {}, "TProgressFrm", "%n answers, %1.", 1, "1 answer, %1.");
    row("en, one stroke", {}, "TWritingFrm", "Done: %1 of %n strokes right the first time.", 1,
        "Done: %1 of 1 stroke right the first time.");
    row("de, one answer", "de", "TDrillReviewFrm", "%n answers", 1, "1 Antwort");
    row("de, strokes", "de", "TWritingFrm", "Done: %1 of %n strokes right the first time.", 3,
        "Fertig: %1 von 3 Strichen auf Anhieb richtig.");
    row("de, due", "de", "TProgressFrm", "%n due now", 1, "1 jetzt fällig");
    row("fr, none wrong", "fr", "TDrillReviewFrm", "%n wrong", 0, "0 erreur");
    row("fr, two right", "fr", "TDrillReviewFrm", "%n right", 2, "2 justes");
    row("fr, one seen", "fr", "TProgressFrm", "%n of %1 seen", 1, "1 vu sur %1");
    row("es, one wrong", "es", "TDrillReviewFrm", "%n wrong", 1, "1 fallo");
    row("es, three times", "es", "TDrillReviewFrm", "%n times", 3, "3 veces");
    row("es, due", "es", "TProgressFrm", "%n due now", 2, "2 pendientes");
    row("it, one right", "it", "TDrillReviewFrm", "%n right", 1, "1 giusta");
    row("it, seen", "it", "TProgressFrm", "%n of %1 seen", 12, "12 su %1 visti");
    row("it, one stroke", "it", "TWritingFrm", "Done: %1 of %n strokes right the first time.", 1,
        "Fatto: %1 su 1 tratto giusto al primo colpo.");
    row("pt_BR, one wrong", "pt_BR", "TDrillReviewFrm", "%n wrong", 1, "1 erro");
    row("pt_BR, answers", "pt_BR", "TDrillReviewFrm", "%n answers", 5, "5 respostas");
    row("pt_BR, due", "pt_BR", "TProgressFrm", "%n due now", 1, "1 pendente");
}

void TestTranslations::countsTakeTheirPluralForms()
{
    QFETCH(QString, language);
    QFETCH(QByteArray, context);
    QFETCH(QByteArray, source);
    QFETCH(int, count);
    QFETCH(QString, text);
    QCOMPARE(Translations::speak(language), !language.isEmpty());
    QCOMPARE(QCoreApplication::translate(context.constData(), source.constData(), nullptr, count), text);
    Translations::speak({});
}

void TestTranslations::runSummaryCountsEachPart_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("wrong");
    QTest::addColumn<QString>("summary");

    QTest::newRow("en, one wrong") << QString() << 0 << 1 << "1 answer: 0 right, 1 wrong.";
    QTest::newRow("en, several") << QString() << 3 << 2 << "5 answers: 3 right, 2 wrong.";
    QTest::newRow("de, one right") << "de" << 1 << 0 << "1 Antwort: 1 richtig, 0 falsch.";
    QTest::newRow("fr, one wrong") << "fr" << 0 << 1 << QStringLiteral("1 réponse\u00a0: 0 juste, 1 erreur.");
    QTest::newRow("fr, several") << "fr" << 2 << 3 << QStringLiteral("5 réponses\u00a0: 2 justes, 3 erreurs.");
    QTest::newRow("es, one of each") << "es" << 1 << 1 << "2 respuestas: 1 acierto, 1 fallo.";
    QTest::newRow("it, one wrong") << "it" << 2 << 1 << "3 risposte: 2 giuste, 1 sbagliata.";
    QTest::newRow("pt_BR, one wrong") << "pt_BR" << 0 << 1 << "1 resposta: 0 acerto, 1 erro.";
    QTest::newRow("pt_BR, several") << "pt_BR" << 2 << 2 << "4 respostas: 2 acertos, 2 erros.";
}

// The run's summary puts three counts in one sentence: each takes its own
// form ("1 resposta: 0 acertos, 1 erros." read wrong twice).
void TestTranslations::runSummaryCountsEachPart()
{
    QFETCH(QString, language);
    QFETCH(int, right);
    QFETCH(int, wrong);
    QFETCH(QString, summary);
    DrillRecord record;
    for (int i = 0; i < right + wrong; ++i) {
        record.kanaShown(i, Clock::TimePoint{});
        record.answered(QStringLiteral("ka"), i < right, Clock::TimePoint{});
    }
    QCOMPARE(Translations::speak(language), !language.isEmpty());
    QCOMPARE(TDrillReviewFrm::summaryText(record), summary);
    Translations::speak({});
}

void TestTranslations::glossaryIsFollowed_data()
{
    translationsKeepTheirMarkers_data();
}

// Each thing has one name in a language: a text whose source names a thing
// of the glossary names it with the glossary's term, and every term of the
// glossary is still one the texts use.
void TestTranslations::glossaryIsFollowed()
{
    QFETCH(QString, language);
    QString error;
    const QList<Term> terms = readGlossary(QStringLiteral(TORVELIN_SOURCE_DIR "/translations/glossary-%1.tsv").arg(language), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(!terms.isEmpty());
    const QList<Message> messages = readTs(tsFile(language), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    QStringList wrong;
    for (const Term &term : terms) {
        const QRegularExpression english(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(term.english)),
                                         QRegularExpression::CaseInsensitiveOption);
        int uses = 0;
        for (const Message &message : messages) {
            if (term.notIn.contains(message.context) || !english.match(withoutShortcut(message.source)).hasMatch())
                continue;
            ++uses;
            for (const QString &translation : message.translations) {
                const QString text = withoutShortcut(translation);
                const bool named = std::any_of(term.translations.cbegin(), term.translations.cend(), [&](const QString &t) {
                    return text.contains(t, Qt::CaseInsensitive);
                });
                if (!named)
                    wrong.append(QStringLiteral("%1 \"%2\" -> \"%3\": not \"%4\"")
                                         .arg(message.context, message.source, translation, term.translations.join(QStringLiteral(" | "))));
            }
        }
        if (uses == 0)
            wrong.append(QStringLiteral("\"%1\" is in no source text").arg(term.english));
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
}

void TestTranslations::qtSpeaksTheLanguageToo_data()
{
    translationsKeepTheirMarkers_data();
}

// Qt's translations (Debian's qt6-translations-l10n) are where Qt looks for
// them, for every shipped language, and are loaded with the program's own:
// the file dialog's words follow the language.
void TestTranslations::qtSpeaksTheLanguageToo()
{
    QFETCH(QString, language);
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    QVERIFY2(QFileInfo::exists(QStringLiteral("%1/qtbase_%2.qm").arg(folder, language)),
             qPrintable(QStringLiteral("no qtbase_%1.qm in %2: install qt6-translations-l10n").arg(language, folder)));
    QVERIFY(Translations::speak(language));
    for (const char *text : {"Look in:", "Files of type:"})
        QVERIFY2(QCoreApplication::translate("QFileDialog", text) != QLatin1StringView(text), text);
    Translations::speak({});
    QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Look in:"));
}

void TestTranslations::choosesTheDesktopsLanguage_data()
{
    QTest::addColumn<QStringList>("preferred");
    QTest::addColumn<QString>("language");

    QTest::newRow("English") << QStringList{"en-US", "en"} << QString();
    QTest::newRow("C") << QStringList{"C"} << QString();
    QTest::newRow("nothing") << QStringList{} << QString();
    QTest::newRow("German of Germany") << QStringList{"de-DE", "de"} << "de";
    QTest::newRow("German of Austria") << QStringList{"de-AT"} << "de";
    QTest::newRow("as LANGUAGE gives it") << QStringList{"fr_CA.UTF-8"} << "fr";
    QTest::newRow("Brazilian Portuguese") << QStringList{"pt-BR", "pt"} << "pt_BR";
    QTest::newRow("Portuguese of Portugal") << QStringList{"pt-PT"} << "pt_BR";
    QTest::newRow("not shipped, then Italian") << QStringList{"ja-JP", "it"} << "it";
    QTest::newRow("English before German") << QStringList{"en-GB", "de"} << QString();
    QTest::newRow("Spanish before English") << QStringList{"es-MX", "en"} << "es";
    QTest::newRow("not shipped at all") << QStringList{"ja-JP", "ja"} << QString();
}

void TestTranslations::choosesTheDesktopsLanguage()
{
    QFETCH(QStringList, preferred);
    QFETCH(QString, language);
    QCOMPARE(Translations::choose(preferred), language);
}

void TestTranslations::speaksAndFallsBackToEnglish()
{
    const auto exit = [] { return QCoreApplication::translate("TSimpleForm", "Exit"); };
    QVERIFY(Translations::speak(QStringLiteral("de")));
    QCOMPARE(exit(), QStringLiteral("Beenden"));
    // Numbers as the language writes them.
    QCOMPARE(QCoreApplication::translate("TDrillReviewFrm", "%1 s").arg(3.7, 0, 'f', 1), QStringLiteral("3,7 s"));
    QVERIFY(Translations::speak(QStringLiteral("pt_BR")));
    QCOMPARE(exit(), QStringLiteral("Sair"));
    QVERIFY(!Translations::speak(QStringLiteral("ja")));
    QCOMPARE(exit(), QStringLiteral("Exit"));
    QVERIFY(Translations::speak(QStringLiteral("it")));
    QCOMPARE(QLocale().language(), QLocale::Italian);
    QVERIFY(!Translations::speak(QString()));
    QCOMPARE(exit(), QStringLiteral("Exit"));
    QCOMPARE(QLocale().toString(3.7, 'f', 1), QStringLiteral("3.7"));
    // English words on a desktop that writes dates and numbers in a language
    // the program does not speak: English formats, so that a date reads alike
    // within a sentence; on an English desktop, its own.
    const QByteArray desktop = qgetenv("LC_ALL");
    qputenv("LC_ALL", "ja_JP.UTF-8");
    QVERIFY(!Translations::speak(QStringLiteral("ja")));
    QCOMPARE(QLocale(), QLocale::c());
    qputenv("LC_ALL", "en_GB.UTF-8");
    QVERIFY(!Translations::speak(QString()));
    QCOMPARE(QLocale(), QLocale::system());
    qputenv("LC_ALL", desktop);
    Translations::speak(QString());
}

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
