// SPDX-License-Identifier: GPL-3.0-or-later
// The key map: every function key the windows take, defined once, no two
// alike, none a key that types; and the README's table of keys names
// exactly these function keys.
#include "ui/Keys.h"

#include <QFile>
#include <QKeySequence>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

class TestKeys : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void noTwoAlikeAndNoneTypes();
    void readmeNamesTheMap();
};

void TestKeys::noTwoAlikeAndNoneTypes()
{
    QSet<int> seen;
    for (QKeyCombination key : Keys::All) {
        const QString name = QKeySequence(key).toString();
        QVERIFY2(!seen.contains(key.toCombined()), qPrintable(name + QStringLiteral(" is in the map twice")));
        seen.insert(key.toCombined());
        // A bare function key: no letter, no "?", nothing a typed answer
        // could hold, and no modifier that would make Alt+F4 of F4.
        QCOMPARE(key.keyboardModifiers(), Qt::NoModifier);
        QVERIFY2(key.key() >= Qt::Key_F1 && key.key() <= Qt::Key_F12, qPrintable(name));
    }
}

void TestKeys::readmeNamesTheMap()
{
    QFile readme(QStringLiteral(TORVELIN_SOURCE_DIR "/README.md"));
    QVERIFY(readme.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString text = QString::fromUtf8(readme.readAll());
    const qsizetype from = text.indexOf(QStringLiteral("\n## Keys\n"));
    const qsizetype to = text.indexOf(QStringLiteral("\n## "), from + 1);
    QVERIFY(from >= 0 && to > from);
    // The function keys the table's key column names ("F5 or Ctrl+Return").
    QSet<QString> documented;
    static const QRegularExpression row(QStringLiteral("^\\|[^|]*\\| ([^|]*) \\|"), QRegularExpression::MultilineOption);
    static const QRegularExpression functionKey(QStringLiteral("(?<![+\\w])F\\d+\\b"));
    for (const QRegularExpressionMatch &match : row.globalMatch(text.sliced(from, to - from))) {
        for (const QRegularExpressionMatch &key : functionKey.globalMatch(match.captured(1)))
            documented.insert(key.captured());
    }
    QSet<QString> mapped;
    for (QKeyCombination key : Keys::All)
        mapped.insert(QKeySequence(key).toString());
    QCOMPARE(documented, mapped);
}

QTEST_GUILESS_MAIN(TestKeys)
#include "tst_keys.moc"
