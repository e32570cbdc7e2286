// SPDX-License-Identifier: GPL-3.0-or-later
//
// The shipped translations are whole and true to their sources: lupdate
// run over today's sources into a copy of each .ts file finds no message
// new, changed or gone since the file was last translated; every
// translation keeps its source's place markers and the program's name; and
// the program picks the language a desktop asks for.

#include "app/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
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
    QCOMPARE(Translations::shipped(), files);
    QVERIFY(!files.isEmpty());
}

void TestTranslations::nothingLeftToTranslate_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : Translations::shipped())
        QTest::newRow(qPrintable(language)) << language;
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
    lupdate.start(QStringLiteral(TORVELIN_LUPDATE),
                  {QStringLiteral("-locations"), QStringLiteral("none"), QStringLiteral("-I"),
                   QStringLiteral(TORVELIN_SOURCE_DIR), QStringLiteral("@" TORVELIN_LUPDATE_SOURCES),
                   QStringLiteral("-ts"), copy});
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
    QVERIFY(messages.size() > 50);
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
    nothingLeftToTranslate_data();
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
