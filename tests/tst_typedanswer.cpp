// SPDX-License-Identifier: GPL-3.0-or-later
#include "kana/GenLibsUnt.h"
#include "rules/TypedAnswer.h"

#include <QTest>

namespace {

// In the keys of a row, these stand for the keys that are no letter.
constexpr QChar Return = u'\r';
// A row's keys are one string, so the keys that are no letter travel in it as control characters;
// keys() picks them out before anything reaches letter().
constexpr QChar Backspace = u'\b';
constexpr QChar Escape = u'\x1b';

// The captions come in the order of their index, from 0 to KanaCount - 1, and pointsAt() relies on
// that order in the lists it expects.
QStringList allCaptions()
{
    QStringList captions;
    for (int i = 0; i < KanaCount; ++i)
        captions.append(romajiText(HiraRomaji, i));
    return captions;
}

// The captions of the ticked rows only, as the enabled buttons show them.
QStringList captionsBut(const QStringList &gone)
{
    QStringList captions = allCaptions();
    // A name that is not among the captions removes nothing and raises no error, so a misspelt one
    // would leave its row half offered.
    for (const QString &caption : gone)
        captions.removeAll(caption);
    return captions;
}

// One letter per key: T taken, R refused, G given, I ignored.
QChar code(TypedAnswer::Outcome outcome)
{
    // There is no default, so a compiler that warns about unhandled enumerators can point out a
    // new outcome. A value that gets past the switch becomes '?', which no row expects, and the
    // comparison in keys() fails.
    switch (outcome) {
    case TypedAnswer::Outcome::Ignored:
        return u'I';
    case TypedAnswer::Outcome::Taken:
        return u'T';
    case TypedAnswer::Outcome::Refused:
        return u'R';
    case TypedAnswer::Outcome::Given:
        return u'G';
    }
    return u'?';
}

} // namespace

// Qt Test pairs keys() with keys_data() by name and runs it once for each row; pointsAt() has no
// table and runs once.
class TestTypedAnswer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keys_data();
    void keys();
    void pointsAt();
};

void TestTypedAnswer::keys_data()
{
    // Each row gives the captions on offer, the keys in order, one outcome letter per key, the
    // answers given along the way and the letters still held at the end.
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("outcomes");
    QTest::addColumn<QStringList>("given");
    QTest::addColumn<QString>("left");

    const QStringList all = allCaptions();
    const QStringList naRowGone = captionsBut({"na", "ni", "nu", "ne", "no"});
    const QStringList kaRowGone = captionsBut({"ka", "ki", "ku", "ke", "ko"});

    QTest::newRow("one letter, one caption") << all << "a" << "G" << QStringList{"a"} << "";
    QTest::newRow("given at its last letter") << all << "ka" << "TG" << QStringList{"ka"} << "";
    QTest::newRow("three letters") << all << "shi" << "TTG" << QStringList{"shi"} << "";
    QTest::newRow("tsu") << all << "tsu" << "TTG" << QStringList{"tsu"} << "";
    QTest::newRow("two answers in a row") << all << "kiwo" << "TGTG" << QStringList{"ki", "wo"} << "";
    QTest::newRow("capitals") << all << "KA" << "TG" << QStringList{"ka"} << "";

    // "n" is a caption and the start of five others.
    QTest::newRow("n waits") << all << "n" << "T" << QStringList{} << "n";
    // The "n" is only taken, because "na" could still follow; Return then settles for the caption
    // as it stands.
    QTest::newRow("n then Return") << all << QString("n") + Return << "TG" << QStringList{"n"} << "";
    QTest::newRow("n then a") << all << "na" << "TG" << QStringList{"na"} << "";
    // With no longer caption beginning with "n", the letter is given at once and needs no Return.
    QTest::newRow("n alone without the na row") << naRowGone << "n" << "G" << QStringList{"n"} << "";

    // Kunrei and Nihon-shiki spell four of the captions otherwise; "sy"
    // leads to no caption in either.
    QTest::newRow("si for shi") << all << "si" << "TG" << QStringList{"shi"} << "";
    QTest::newRow("ti for chi") << all << "ti" << "TG" << QStringList{"chi"} << "";
    QTest::newRow("tu for tsu") << all << "tu" << "TG" << QStringList{"tsu"} << "";
    QTest::newRow("hu for fu") << all << "hu" << "TG" << QStringList{"fu"} << "";
    QTest::newRow("capitals of another spelling") << all << "HU" << "TG" << QStringList{"fu"} << "";
    // The keys split as tsu, tu, si, shi, giving TTG, TG, TG, TTG. Each answer empties the held
    // text, so the next starts afresh, and either spelling yields the offered caption.
    QTest::newRow("both spellings in a row") << all << "tsutusishi" << "TTGTGTGTTG"
                                             << QStringList{"tsu", "tsu", "shi", "shi"} << "";
    QTest::newRow("sy") << all << "sy" << "TR" << QStringList{} << "s";

    QTest::newRow("letter leading nowhere") << all << "x" << "R" << QStringList{} << "";
    QTest::newRow("letter leading nowhere after k") << all << "kx" << "TR" << QStringList{} << "k";
    QTest::newRow("digit") << all << "k1" << "TR" << QStringList{} << "k";
    // The same "k" is taken when every row is offered; here no caption begins with it, so it is
    // refused as the first letter.
    QTest::newRow("letter of an unticked row") << kaRowGone << "k" << "R" << QStringList{} << "";
    QTest::newRow("nothing offered") << QStringList{} << "a" << "R" << QStringList{} << "";

    QTest::newRow("Return with nothing typed") << all << QString(Return) << "I" << QStringList{} << "";
    // "sh" begins a caption but is none itself, so Return is refused and both letters stay.
    QTest::newRow("Return on a start only") << all << QString("sh") + Return << "TTR" << QStringList{} << "sh";
    QTest::newRow("Backspace") << all << QString("sh") + Backspace << "TTT" << QStringList{} << "s";
    // Backspace takes only the "h", leaving "s", which "u" then completes to "su".
    QTest::newRow("Backspace then another letter") << all << QString("sh") + Backspace + "u" << "TTTG"
                                                   << QStringList{"su"} << "";
    QTest::newRow("Backspace with nothing typed") << all << QString(Backspace) << "I" << QStringList{} << "";
    // One Escape drops both letters, and counts as taken because there was something to drop.
    QTest::newRow("Escape") << all << QString("ch") + Escape << "TTT" << QStringList{} << "";
    QTest::newRow("Escape with nothing typed") << all << QString(Escape) << "I" << QStringList{} << "";
}

void TestTypedAnswer::keys()
{
    QFETCH(QStringList, captions);
    QFETCH(QString, keys);
    QFETCH(QString, outcomes);
    QFETCH(QStringList, given);
    QFETCH(QString, left);

    // One object serves the whole row, so the letters held after one key are the start for the
    // next.
    TypedAnswer typed;
    QString seen;
    QStringList answers;
    for (QChar key : keys) {
        const QString before = typed.text();
        TypedAnswer::Step step;
        // Only Return and letters need the captions; Backspace and Escape work on the held text
        // alone.
        if (key == Return)
            step = typed.confirm(captions);
        else if (key == Backspace)
            step = typed.takeBack();
        else if (key == Escape)
            step = typed.clear();
        else
            step = typed.letter(key, captions);
        seen.append(code(step.outcome));
        // An answer comes with Given and with no other outcome; elsewhere it must be empty.
        if (step.outcome == TypedAnswer::Outcome::Given)
            answers.append(step.answer);
        else
            QVERIFY(step.answer.isEmpty());
        // A refused or ignored key changes nothing.
        if (step.outcome == TypedAnswer::Outcome::Refused || step.outcome == TypedAnswer::Outcome::Ignored)
            QCOMPARE(typed.text(), before);
    }
    // The outcomes are compared first, since a difference there shows by its position which key
    // went astray.
    QCOMPARE(seen, outcomes);
    QCOMPARE(answers, given);
    QCOMPARE(typed.text(), left);
}

void TestTypedAnswer::pointsAt()
{
    const QStringList all = allCaptions();
    TypedAnswer typed;
    // The object is captured by reference, so each call reports on the letters held at that
    // moment, in the order of the captions.
    const auto pointed = [&typed, &all] {
        QStringList captions;
        for (const QString &caption : all) {
            if (typed.pointsAt(caption))
                captions.append(caption);
        }
        return captions;
    };
    // Nothing typed points at nothing, though every caption begins with "".
    QVERIFY(pointed().isEmpty());

    // chi too, which "ti" spells; and fu, which "hu" spells.
    typed.letter(u't', all);
    QCOMPARE(pointed(), QStringList({"ta", "chi", "tsu", "te", "to"}));
    // Without this the "h" would follow the "t", and as no caption or other spelling begins with
    // "th", the "t" would go on pointing at its own five.
    typed.clear();
    typed.letter(u'h', all);
    QCOMPARE(pointed(), QStringList({"ha", "hi", "fu", "he", "ho"}));
    typed.clear();
    typed.letter(u'c', all);
    QCOMPARE(pointed(), QStringList({"chi"}));
}

// This main makes a QCoreApplication, so the test runs without a display.
QTEST_GUILESS_MAIN(TestTypedAnswer)
#include "tst_typedanswer.moc"
