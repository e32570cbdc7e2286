// SPDX-License-Identifier: GPL-3.0-or-later
// The record of a drill run, kept by the drill's DrillState: every answer
// since Start, timed on a stepped clock, and the views the review shows.
#include "rules/DrillState.h"
#include "rules/KanaRandom.h"

#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;

namespace {

const KanaRowSet AllRows = KanaRowSet().set();

// Draws until the kana with the given romaji is on display; false if it
// never comes.
bool drawUntil(DrillState &state, const QString &romaji)
{
    const int wanted = findRomaji(state.answers(), romaji);
    for (int tries = 0; tries < 2000; ++tries) {
        if (state.NextKana() && state.TargetIdx() == wanted)
            return true;
    }
    return false;
}

// A run in a few words, one a step:
//   @tsu    draw until tsu is on display
//   +1500   the clock moves on by 1500 ms
//   ?       the hint
//   start   Start
//   window  a new window of the drill opens
//   shi     the answer "shi", clicked or typed
bool play(DrillState &state, ManualClock &clock, const QStringList &steps)
{
    for (const QString &step : steps) {
        if (step.startsWith(u'@')) {
            if (!drawUntil(state, step.mid(1)))
                return false;
        } else if (step.startsWith(u'+')) {
            clock.advance(Clock::Duration(step.mid(1).toLongLong()));
        } else if (step == u"?") {
            state.takeHint();
        } else if (step == u"start") {
            state.reset();
        } else if (step == u"window") {
            state.dropQuestion();
        } else {
            state.answer(step);
        }
    }
    return true;
}

// The record and its views written out, so that a table row reads as the
// review would.
QString romajiOf(const DrillState &state, int kana)
{
    return romajiText(state.answers(), kana);
}

QString answersOf(const DrillState &state)
{
    QStringList answers;
    for (const DrillRecord::Answer &a : state.record().answers()) {
        answers.append(QStringLiteral("%1>%2%3%4@%5")
                               .arg(romajiOf(state, a.kana), a.given, QLatin1StringView(a.right ? "+" : "-"),
                                    QLatin1StringView(a.hinted ? "h" : ""))
                               .arg(a.time.count()));
    }
    return answers.join(u' ');
}

QString missesOf(const DrillState &state)
{
    QStringList misses;
    for (const DrillRecord::Miss &miss : state.record().misses()) {
        QStringList instead;
        for (const DrillRecord::Given &given : miss.instead)
            instead.append(QStringLiteral("%1 %2").arg(given.caption).arg(given.times));
        misses.append(QStringLiteral("%1 %2: %3").arg(romajiOf(state, miss.kana)).arg(miss.times).arg(instead.join(u", ")));
    }
    return misses.join(u"; ");
}

QString pairsOf(const DrillState &state)
{
    QStringList pairs;
    for (const DrillRecord::Confusion &pair : state.record().confusions())
        pairs.append(QStringLiteral("%1>%2 %3").arg(romajiOf(state, pair.shown), pair.taken).arg(pair.times));
    return pairs.join(u", ");
}

QString hintedOf(const DrillState &state)
{
    QStringList hinted;
    for (const DrillRecord::Hinted &h : state.record().hinted())
        hinted.append(QStringLiteral("%1 %2").arg(romajiOf(state, h.kana)).arg(h.times));
    return hinted.join(u", ");
}

QString slowestOf(const DrillState &state, int count)
{
    QStringList slowest;
    for (const DrillRecord::Timed &t : state.record().slowest(count))
        slowest.append(QStringLiteral("%1 %2").arg(romajiOf(state, t.kana)).arg(t.time.count()));
    return slowest.join(u", ");
}

} // namespace

class TestDrillRecord : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();

    void runs_data();
    void runs();
    void slowestIsCut();
    void startClears();
    void hintOncePerAppearance();
    void firstAnswerPerAppearance();
    void changesAreSignalled();
};

void TestDrillRecord::init()
{
    KanaRandom::seed(31337);
}

void TestDrillRecord::runs_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("answers");
    QTest::addColumn<QString>("misses");
    QTest::addColumn<QString>("pairs");
    QTest::addColumn<QString>("hinted");
    QTest::addColumn<QString>("slowest");

    QTest::newRow("nothing answered") << QStringList{"@ka", "+5000"} << "" << "" << "" << "" << "";
    QTest::newRow("one right answer") << QStringList{"@ka", "+800", "ka"} << "ka>ka+@800" << "" << "" << ""
                                      << "ka 800";
    // Every answer is timed from the kana's appearance, the right one after
    // a wrong one too.
    QTest::newRow("a miss, then right") << QStringList{"@tsu", "+1000", "shi", "+500", "tsu"}
                                        << "tsu>shi-@1000 tsu>tsu+@1500" << "tsu 1: shi 1" << "tsu>shi 1" << ""
                                        << "tsu 1500";
    QTest::newRow("pairs, most frequent first, ties in the order they came")
            << QStringList{"@ka", "ki", "ka", "@tsu", "shi", "shi", "tsu", "@nu", "me", "nu", "@tsu", "su", "shi", "tsu"}
            << "ka>ki-@0 ka>ka+@0 tsu>shi-@0 tsu>shi-@0 tsu>tsu+@0 nu>me-@0 nu>nu+@0 tsu>su-@0 tsu>shi-@0 tsu>tsu+@0"
            << "tsu 4: shi 3, su 1; ka 1: ki 1; nu 1: me 1"
            << "tsu>shi 3, ka>ki 1, nu>me 1, tsu>su 1" << ""
            << "ka 0, tsu 0, nu 0";
    // ne taken for re and re for ne are two pairs: the learner took each
    // for the other.
    QTest::newRow("pairs keep their direction") << QStringList{"@ne", "re", "ne", "@re", "ne", "re", "@re", "ne"}
                                                 << "ne>re-@0 ne>ne+@0 re>ne-@0 re>re+@0 re>ne-@0"
                                                 << "re 2: ne 2; ne 1: re 1" << "re>ne 2, ne>re 1" << ""
                                                 << "ne 0, re 0";
    QTest::newRow("hinted, then answered") << QStringList{"@ka", "+2000", "?", "+1000", "ki", "ka", "@shi", "shi"}
                                           << "ka>ki-h@3000 ka>ka+h@3000 shi>shi+@0" << "ka 1: ki 1" << "ka>ki 1"
                                           << "ka 1" << "ka 3000, shi 0";
    QTest::newRow("the same kana hinted on two appearances")
            << QStringList{"@ka", "?", "ka", "@shi", "?", "shi", "@ka", "?", "ka"}
            << "ka>ka+h@0 shi>shi+h@0 ka>ka+h@0" << "" << "" << "ka 2, shi 1" << "ka 0, shi 0";
    // A kana hinted and never answered: Start came first.
    QTest::newRow("hinted, not answered") << QStringList{"@mu", "?", "@mo", "mo"} << "mo>mo+@0" << "" << ""
                                          << "mu 1" << "mo 0";
    QTest::newRow("each kana its slowest right answer, the slowest first")
            << QStringList{"@ka", "+300", "ka", "@shi", "+2000", "shi", "@ka", "+900", "ka", "@tsu", "+100", "tsu"}
            << "ka>ka+@300 shi>shi+@2000 ka>ka+@900 tsu>tsu+@100" << "" << "" << ""
            << "shi 2000, ka 900, tsu 100";
    QTest::newRow("nothing counts before a kana is drawn") << QStringList{"ka", "?", "+100", "@ka", "ka"}
                                                           << "ka>ka+@0" << "" << "" << "" << "ka 0";
    QTest::newRow("Start clears") << QStringList{"@ka", "ki", "?", "ka", "start", "@shi", "+200", "shi"}
                                  << "shi>shi+@200" << "" << "" << "" << "shi 200";
    // A new window shows zero counts; its review starts empty too, and
    // nothing counts until its Start draws.
    QTest::newRow("a new window") << QStringList{"@ka", "ki", "?", "window", "ka"} << "" << "" << "" << "" << "";
}

void TestDrillRecord::runs()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, answers);
    QFETCH(QString, misses);
    QFETCH(QString, pairs);
    QFETCH(QString, hinted);
    QFETCH(QString, slowest);

    ManualClock clock;
    clock.set(Clock::TimePoint(2h));
    DrillState state(HiraRomaji, clock);
    state.BuildPool(AllRows);
    state.reset();
    QVERIFY(play(state, clock, steps));

    QCOMPARE(answersOf(state), answers);
    QCOMPARE(missesOf(state), misses);
    QCOMPARE(pairsOf(state), pairs);
    QCOMPARE(hintedOf(state), hinted);
    QCOMPARE(slowestOf(state, 46), slowest);
    // The record and the counters count the same answers.
    const DrillRecord &record = state.record();
    if (!steps.contains(QStringLiteral("window"))) {
        QCOMPARE(record.rightCount(), state.RightCount());
        QCOMPARE(record.wrongCount(), state.WrongCount());
    }
    QCOMPARE(record.isEmpty(), answers.isEmpty() && hinted.isEmpty());
}

void TestDrillRecord::slowestIsCut()
{
    ManualClock clock;
    DrillState state(KataRomaji, clock);
    state.BuildPool(AllRows);
    state.reset();
    QVERIFY(play(state, clock, {"@a", "+100", "a", "@i", "+400", "i", "@u", "+300", "u", "@e", "+200", "e"}));
    QCOMPARE(slowestOf(state, 2), QStringLiteral("i 400, u 300"));
    QCOMPARE(slowestOf(state, 0), QString());
}

void TestDrillRecord::startClears()
{
    ManualClock clock;
    DrillState state(HiraRomaji, clock);
    state.BuildPool(AllRows);
    state.reset();
    QVERIFY(play(state, clock, {"@ka", "+700", "ki", "?", "ka", "@shi", "tsu"}));
    QVERIFY(!state.record().isEmpty());

    state.reset();
    QVERIFY(state.record().isEmpty());
    QCOMPARE(state.record().answers().size(), 0);
    QVERIFY(state.record().misses().isEmpty());
    QVERIFY(state.record().confusions().isEmpty());
    QVERIFY(state.record().hinted().isEmpty());
    QVERIFY(state.record().slowest(4).isEmpty());
    // The kana shown before Start is no longer on record: an answer counts
    // only after the next draw, timed from it.
    QVERIFY(play(state, clock, {"shi", "?", "@a", "+50", "a"}));
    QCOMPARE(answersOf(state), QStringLiteral("a>a+@50"));
}

// A kana on display is hinted once, however many hints come for it: the
// button, and listening to the kana where the drill offers it, count once
// between them.
void TestDrillRecord::hintOncePerAppearance()
{
    DrillRecord record;
    QVERIFY(!record.hintTaken()); // no kana shown yet
    record.kanaShown(5, Clock::TimePoint(1s));
    QVERIFY(record.hintTaken());
    QVERIFY(!record.hintTaken());
    QVERIFY(!record.hintTaken());
    record.answered(QStringLiteral("ka"), true, Clock::TimePoint(3s));
    QCOMPARE(record.hinted(), (QList<DrillRecord::Hinted>{{5, 1}}));
    QCOMPARE(record.answers(), (QList<DrillRecord::Answer>{{5, QStringLiteral("ka"), true, true, 2s, false, true}}));

    // The next appearance of the same kana is hinted anew.
    record.kanaShown(5, Clock::TimePoint(4s));
    QVERIFY(record.hintTaken());
    QCOMPARE(record.hinted(), (QList<DrillRecord::Hinted>{{5, 2}}));
}

// Only the first answer to an appearance is marked first, whatever it was;
// the next appearance of the same kana has a first answer of its own.
void TestDrillRecord::firstAnswerPerAppearance()
{
    DrillRecord record;
    record.kanaShown(5, Clock::TimePoint(1s));
    record.answered(QStringLiteral("sa"), false, Clock::TimePoint(2s));
    record.answered(QStringLiteral("ta"), false, Clock::TimePoint(3s));
    record.answered(QStringLiteral("ka"), true, Clock::TimePoint(4s));
    record.kanaShown(5, Clock::TimePoint(5s));
    record.answered(QStringLiteral("ka"), true, Clock::TimePoint(6s));
    QList<bool> first;
    for (const DrillRecord::Answer &a : record.answers())
        first.append(a.first);
    QCOMPARE(first, (QList<bool>{true, false, false, true}));
}

void TestDrillRecord::changesAreSignalled()
{
    ManualClock clock;
    DrillState state(HiraRomaji, clock);
    state.BuildPool(AllRows);
    QSignalSpy changes(&state.record(), &DrillRecord::changed);

    // Start on an empty record, draws and answers with no kana change
    // nothing.
    state.reset();
    state.answer(u"a");
    QVERIFY(play(state, clock, {"@ka", "@shi", "+100"}));
    QCOMPARE(changes.size(), 0);

    QVERIFY(play(state, clock, {"ka", "?", "?", "shi"}));
    QCOMPARE(changes.size(), 3); // one answer, one hint, one answer
    state.reset();
    QCOMPARE(changes.size(), 4);
}

QTEST_GUILESS_MAIN(TestDrillRecord)
#include "tst_drillrecord.moc"
