// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/DrillState.h"
#include "rules/KanaRandom.h"

#include <QTest>

#include <map>
#include <set>

using namespace std::chrono_literals;

namespace {

// The romaji of the drills' buttons row by row, written out here rather than
// read from the catalogue, so that a wrong catalogue entry shows.
const QList<QStringList> Rows{
    {"a", "i", "u", "e", "o"},      {"ka", "ki", "ku", "ke", "ko"}, {"sa", "shi", "su", "se", "so"},
    {"ta", "chi", "tsu", "te", "to"}, {"na", "ni", "nu", "ne", "no"}, {"ha", "hi", "fu", "he", "ho"},
    {"ma", "mi", "mu", "me", "mo"}, {"ya", "yu", "yo"},             {"ra", "ri", "ru", "re", "ro"},
    {"wa", "wo"},                   {"n"},
};

QStringList poolOf(const QList<int> &rows)
{
    QStringList pool;
    for (int r : rows)
        pool += Rows[r];
    return pool;
}

const QStringList All = poolOf({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});

KanaRowSet tick(const QList<int> &rows)
{
    KanaRowSet set;
    for (int r : rows)
        set.set(r);
    return set;
}

const KanaRowSet AllRows = KanaRowSet().set();

// The row holding catalogue index i.
int rowOf(int i)
{
    int first = 0;
    for (int r = 0; r < Rows.size(); ++r) {
        if (i < first + Rows[r].size())
            return r;
        first += Rows[r].size();
    }
    return -1;
}

// Draws until the kana of catalogue index i is on display; false if it
// never comes.
bool drawUntil(DrillState &state, int i)
{
    for (int tries = 0; tries < 1000; ++tries) {
        if (state.NextKana() && state.TargetIdx() == i)
            return true;
    }
    return false;
}

} // namespace

class TestDrillState : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();

    void pools_data();
    void pools();

    void seededDrawsReplayOverThePool_data();
    void seededDrawsReplayOverThePool();
    void drawsAreEvenlySpread();
    void dueFirstDrawsByWeight_data();
    void dueFirstDrawsByWeight();

    void everyEntryIsAnsweredByItsOwnRomaji_data();
    void everyEntryIsAnsweredByItsOwnRomaji();
    void answersCount_data();
    void answersCount();
    void hintsCount();
    void startZeroesCountersAndKeepsThePool();

    void nothingCountsWithoutAKanaOnDisplay_data();
    void nothingCountsWithoutAKanaOnDisplay();
    void startWithNoRowTickedDrawsNothing();

    void clockText_data();
    void clockText();
    void clockCountsRealTimeFromStart();

};

void TestDrillState::init()
{
    KanaRandom::seed(20240601);
}

void TestDrillState::pools_data()
{
    QTest::addColumn<bool>("katakana");
    QTest::addColumn<QList<int>>("ticked");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("hiragana, all rows") << false << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10} << All;
    QTest::newRow("katakana, all rows") << true << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10} << All;
    QTest::newRow("all but ya") << false << QList<int>{0, 1, 2, 3, 4, 5, 6, 8, 9, 10}
                                << poolOf({0, 1, 2, 3, 4, 5, 6, 8, 9, 10});
    QTest::newRow("ya, wa and n") << true << QList<int>{7, 9, 10}
                                  << QStringList{"ya", "yu", "yo", "wa", "wo", "n"};
    QTest::newRow("ticked out of order") << false << QList<int>{10, 2, 1} << poolOf({1, 2, 10});
    QTest::newRow("n alone") << false << QList<int>{10} << QStringList{"n"};
    QTest::newRow("none") << true << QList<int>{} << QStringList{};
}

void TestDrillState::pools()
{
    QFETCH(bool, katakana);
    QFETCH(QList<int>, ticked);
    QFETCH(QStringList, expected);

    DrillState state(katakana ? KataRomaji : HiraRomaji);
    // A rebuild replaces the earlier pool, it does not add to it.
    state.BuildPool(AllRows);
    state.BuildPool(tick(ticked));

    QCOMPARE(state.AnswerPool(), expected);
    QCOMPARE(state.PoolCount(), expected.size());
    if (expected.size() == 46) {
        QCOMPARE(state.AnswerPool().at(44), QStringLiteral("wo"));
        QCOMPARE(state.AnswerPool().at(45), QStringLiteral("n"));
    }
}

void TestDrillState::seededDrawsReplayOverThePool_data()
{
    QTest::addColumn<QList<int>>("ticked");

    QTest::newRow("all rows") << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    QTest::newRow("ya, wa and n") << QList<int>{7, 9, 10};
    QTest::newRow("ka and ra") << QList<int>{1, 8};
    QTest::newRow("n alone") << QList<int>{10};
}

// The draws come from the one generator of the process, which tests seed:
// the same seed gives the same run.  A draw that reseeded it (from the time
// of day, say) would give another run each time, or the same kana over and
// over within one millisecond.
// Due first: each kana drawn in proportion to its weight (1 - recall), so
// a kana just recalled (weight 0) never comes while another is due; weights
// that add up to nothing fall back to the uniform draw.  Without weights the
// draw is the uniform one, seed for seed.
void TestDrillState::dueFirstDrawsByWeight_data()
{
    QTest::addColumn<QList<double>>("weights"); // for the ka row, ka to ko
    QTest::addColumn<QList<double>>("shares");

    QTest::newRow("one due, the rest just recalled") << QList<double>{0, 0, 1, 0, 0} << QList<double>{0, 0, 1, 0, 0};
    QTest::newRow("one as due as four others together")
        << QList<double>{0.8, 0.2, 0.2, 0.2, 0.2} << QList<double>{0.5, 0.125, 0.125, 0.125, 0.125};
    QTest::newRow("all just recalled") << QList<double>{0, 0, 0, 0, 0} << QList<double>{0.2, 0.2, 0.2, 0.2, 0.2};
}

void TestDrillState::dueFirstDrawsByWeight()
{
    QFETCH(QList<double>, weights);
    QFETCH(QList<double>, shares);
    DrillState state(HiraRomaji);
    state.BuildPool(tick({1}));
    DrillState::DueWeights due{};
    due.fill(1); // outside the pool: never drawn however due
    for (int i = 0; i < 5; ++i)
        due[5 + i] = weights[i];
    state.setDueWeights(due);
    KanaRandom::seed(7);
    constexpr int Draws = 20000;
    QList<int> counts(5);
    for (int k = 0; k < Draws; ++k) {
        QVERIFY(state.NextKana());
        QVERIFY(state.TargetIdx() >= 5 && state.TargetIdx() < 10);
        ++counts[state.TargetIdx() - 5];
    }
    for (int i = 0; i < 5; ++i)
        QVERIFY2(qAbs(double(counts[i]) / Draws - shares[i]) < 0.02, qPrintable(QString::number(counts[i])));

    // Off again: the very draws of the uniform rule.
    state.setDueWeights(std::nullopt);
    DrillState uniform(HiraRomaji);
    uniform.BuildPool(tick({1}));
    for (int run = 0; run < 2; ++run) {
        KanaRandom::seed(11);
        QList<int> drawn;
        for (int k = 0; k < 50; ++k) {
            QVERIFY((run ? uniform : state).NextKana());
            drawn.append((run ? uniform : state).TargetIdx());
        }
        static QList<int> first;
        if (run == 0)
            first = drawn;
        else
            QCOMPARE(drawn, first);
    }
}

void TestDrillState::seededDrawsReplayOverThePool()
{
    QFETCH(QList<int>, ticked);

    DrillState state(HiraRomaji);
    state.BuildPool(tick(ticked));
    const QStringList pool = poolOf(ticked);
    const auto run = [&] {
        KanaRandom::seed(99);
        QStringList drawn;
        for (int k = 0; k < 100 * pool.size(); ++k) {
            if (!state.NextKana() || !state.hasQuestion())
                return QStringList{};
            drawn.append(All.at(state.TargetIdx()));
        }
        return drawn;
    };

    const QStringList first = run();
    QCOMPARE(first.size(), 100 * pool.size());
    QCOMPARE(run(), first);
    // Nothing from outside the pool, and all of it, so the run is not one
    // kana over and over either.
    const std::set<QString> drawn(first.cbegin(), first.cend());
    const std::set<QString> wanted(pool.cbegin(), pool.cend());
    QCOMPARE(drawn, wanted);
}

void TestDrillState::drawsAreEvenlySpread()
{
    DrillState state(KataRomaji);
    state.BuildPool(AllRows);
    constexpr int PerEntry = 2000;
    std::map<int, int> hits;
    for (int k = 0; k < PerEntry * 46; ++k) {
        state.NextKana();
        ++hits[state.TargetIdx()];
    }
    QCOMPARE(int(hits.size()), 46);
    // About 44 is one standard deviation here; a lean of a tenth either way
    // on any kana is far outside chance.
    for (const auto &[i, count] : hits)
        QVERIFY2(qAbs(count - PerEntry) < PerEntry / 10, qPrintable(QStringLiteral("%1 drawn %2 times").arg(All.at(i)).arg(count)));
}

void TestDrillState::everyEntryIsAnsweredByItsOwnRomaji_data()
{
    QTest::addColumn<int>("index");

    for (int i = 0; i < All.size(); ++i)
        QTest::newRow(qPrintable(All.at(i))) << i;
}

void TestDrillState::everyEntryIsAnsweredByItsOwnRomaji()
{
    QFETCH(int, index);

    DrillState state(KataRomaji);
    state.BuildPool(tick({rowOf(index)}));
    QVERIFY(drawUntil(state, index));

    for (int other = 0; other < All.size(); ++other)
        QCOMPARE(state.IsRightAnswer(All.at(other)), other == index);
    // The catalogue's own spelling of wo is not a drill answer.
    QVERIFY(!state.IsRightAnswer(u"w(o)"));
}

void TestDrillState::answersCount_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("wrong");

    // The pool is "n" alone, so the kana on display is always n.
    QTest::newRow("right") << QStringList{"n"} << 1 << 0;
    QTest::newRow("right three times") << QStringList{"n", "n", "n"} << 3 << 0;
    QTest::newRow("five wrong on one kana") << QStringList{"na", "na", "ni", "a", "wo"} << 0 << 5;
    QTest::newRow("wrong, then right") << QStringList{"ne", "n"} << 1 << 1;
    QTest::newRow("case, spaces and prefixes") << QStringList{"N", " n", "n ", "", "nn"} << 0 << 5;
}

void TestDrillState::answersCount()
{
    QFETCH(QStringList, clicks);
    QFETCH(int, right);
    QFETCH(int, wrong);

    DrillState state(HiraRomaji);
    state.BuildPool(tick({10}));
    state.reset();
    QVERIFY(state.NextKana());

    for (const QString &click : clicks) {
        const bool isRight = click == QLatin1String("n");
        QCOMPARE(state.answer(click), isRight ? DrillState::Verdict::Right : DrillState::Verdict::Wrong);
        // A wrong answer leaves the question; a right one is followed by
        // the window's next draw.
        QCOMPARE(state.TargetIdx(), 45);
        QVERIFY(state.hasQuestion());
        if (isRight)
            QVERIFY(state.NextKana());
    }
    QCOMPARE(state.RightCount(), right);
    QCOMPARE(state.WrongCount(), wrong);
    QCOMPARE(state.HintCount(), 0);
}

void TestDrillState::hintsCount()
{
    DrillState state(HiraRomaji);
    state.BuildPool(tick({1}));
    state.reset();
    QVERIFY(state.NextKana());
    const int target = state.TargetIdx();

    QVERIFY(state.takeHint());
    QCOMPARE(state.HintCount(), 1);
    // Asked for again, by the button after listening or the other way
    // round, the same kana counts one hint; a wrong answer between changes
    // nothing.
    QVERIFY(state.takeHint());
    QCOMPARE(state.answer(u"zz"), DrillState::Verdict::Wrong);
    QVERIFY(state.takeHint());
    QCOMPARE(state.HintCount(), 1);
    QCOMPARE(state.record().hinted().size(), 1);
    // A hint neither answers nor moves on.
    QCOMPARE(state.TargetIdx(), target);
    QCOMPARE(state.RightCount(), 0);
    QCOMPARE(state.WrongCount(), 1);

    QVERIFY(state.NextKana());
    QVERIFY(state.takeHint());
    QCOMPARE(state.HintCount(), 2);
}

void TestDrillState::startZeroesCountersAndKeepsThePool()
{
    ManualClock clock;
    DrillState state(HiraRomaji, clock);
    state.BuildPool(tick({0, 1}));
    state.reset();
    state.NextKana();
    state.answer(All.at(state.TargetIdx()));
    state.NextKana();
    state.answer(u"zz");
    state.takeHint();
    clock.advance(42s);
    QCOMPARE(state.elapsed(), 42s);

    state.reset();
    QCOMPARE(state.RightCount(), 0);
    QCOMPARE(state.WrongCount(), 0);
    QCOMPARE(state.HintCount(), 0);
    QCOMPARE(state.elapsed(), 0s);
    QCOMPARE(state.AnswerPool(), poolOf({0, 1}));
}

void TestDrillState::nothingCountsWithoutAKanaOnDisplay_data()
{
    QTest::addColumn<bool>("afterARun");

    // Just after program start the target is "a", which once counted as
    // right before any Start.
    QTest::newRow("program start") << false;
    // A new window of the drill: the counters and the target of the last
    // run are still there, but no kana is on display.
    QTest::newRow("new window after a run") << true;
}

void TestDrillState::nothingCountsWithoutAKanaOnDisplay()
{
    QFETCH(bool, afterARun);

    DrillState state(HiraRomaji);
    int right = 0;
    if (afterARun) {
        state.BuildPool(AllRows);
        state.reset();
        for (state.NextKana(); right < 7; ++right) {
            QCOMPARE(state.answer(All.at(state.TargetIdx())), DrillState::Verdict::Right);
            state.NextKana();
        }
        state.dropQuestion();
    }
    const QString shownLast = All.at(state.TargetIdx());

    QVERIFY(!state.hasQuestion());
    QCOMPARE(state.answer(shownLast), DrillState::Verdict::NoQuestion);
    QCOMPARE(state.answer(u"zz"), DrillState::Verdict::NoQuestion);
    QVERIFY(!state.takeHint());
    QCOMPARE(state.RightCount(), right);
    QCOMPARE(state.WrongCount(), 0);
    QCOMPARE(state.HintCount(), 0);
}

void TestDrillState::startWithNoRowTickedDrawsNothing()
{
    ManualClock clock;
    clock.set(Clock::TimePoint(5h));
    DrillState state(KataRomaji, clock);
    // A kana was on display before the last row was unticked.
    state.BuildPool(tick({2}));
    state.reset();
    QVERIFY(state.NextKana());
    state.answer(u"zz");
    state.BuildPool(KanaRowSet());

    state.reset();
    QVERIFY(!state.NextKana());
    QVERIFY(!state.hasQuestion());
    QCOMPARE(state.WrongCount(), 0);
    QCOMPARE(state.answer(u"sa"), DrillState::Verdict::NoQuestion);
    QVERIFY(!state.takeHint());
    QCOMPARE(state.HintCount(), 0);
    // The clock runs all the same.
    clock.advance(3s);
    QCOMPARE(state.elapsedText(), QStringLiteral("Elapsed Time: 00:00:03"));
}

void TestDrillState::clockText_data()
{
    QTest::addColumn<qint64>("milliseconds");
    QTest::addColumn<QString>("text");

    QTest::newRow("0 s") << qint64(0) << "Elapsed Time: 00:00:00";
    QTest::newRow("999 ms") << qint64(999) << "Elapsed Time: 00:00:00";
    QTest::newRow("1 s") << qint64(1000) << "Elapsed Time: 00:00:01";
    QTest::newRow("59 s") << qint64(59'000) << "Elapsed Time: 00:00:59";
    QTest::newRow("60 s") << qint64(60'000) << "Elapsed Time: 00:01:00";
    QTest::newRow("3599 s") << qint64(3'599'000) << "Elapsed Time: 00:59:59";
    QTest::newRow("3600 s") << qint64(3'600'000) << "Elapsed Time: 01:00:00";
    QTest::newRow("86399 s") << qint64(86'399'000) << "Elapsed Time: 23:59:59";
    QTest::newRow("90000 s") << qint64(90'000'000) << "Elapsed Time: 25:00:00";
    QTest::newRow("100 hours") << qint64(360'000'000) << "Elapsed Time: 100:00:00";
}

void TestDrillState::clockText()
{
    QFETCH(qint64, milliseconds);
    QFETCH(QString, text);

    QCOMPARE(DrillState::elapsedText(Clock::Duration(milliseconds)), text);

    // The same through a running drill whose clock is far from zero.
    ManualClock clock;
    clock.set(Clock::TimePoint(1234567ms));
    DrillState state(HiraRomaji, clock);
    state.reset();
    clock.advance(Clock::Duration(milliseconds));
    QCOMPARE(state.elapsedText(), text);
}

void TestDrillState::clockCountsRealTimeFromStart()
{
    ManualClock clock;
    clock.set(Clock::TimePoint(10h));
    DrillState state(HiraRomaji, clock);
    // Before any Start the clock stands still at zero.
    QCOMPARE(state.elapsed(), 0s);
    clock.advance(30s);
    QCOMPARE(state.elapsed(), 0s);

    state.reset();
    clock.advance(60s);
    QCOMPARE(state.elapsedText(), QStringLiteral("Elapsed Time: 00:01:00"));
    clock.advance(100s);
    QCOMPARE(state.elapsedText(), QStringLiteral("Elapsed Time: 00:02:40"));

    // A new Start counts from zero again.
    state.reset();
    clock.advance(1s);
    QCOMPARE(state.elapsedText(), QStringLiteral("Elapsed Time: 00:00:01"));
}

QTEST_GUILESS_MAIN(TestDrillState)
#include "tst_drillstate.moc"
