// SPDX-License-Identifier: GPL-3.0-or-later
#include "kana/GenLibsUnt.h"
#include "rules/CardSchedule.h"
#include "rules/KanaRandom.h"

#include <QTest>

#include <algorithm>
#include <climits>
#include <set>

using State = CardSchedule::State;
Q_DECLARE_METATYPE(CardSchedule::State)

namespace {

using std::chrono::milliseconds;

qint64 ms(Clock::TimePoint t)
{
    return t.time_since_epoch().count();
}

Clock::TimePoint at(qint64 t)
{
    return Clock::TimePoint(milliseconds(t));
}

// Writes down what the schedule replies the window has to show, with the
// time of the clock, in lines such as "1000 card q1 from 1000", "1100 gauge
// 2", "2000 reveal from 1000", "2500 blank".  A card and its reveal name the
// card by its start.
class Recorder
{
public:
    explicit Recorder(const Clock &clock)
        : m_clock(clock)
    {
    }

    void record(const CardSchedule::Changes &changes)
    {
        for (const CardSchedule::Change &change : changes) {
            switch (change.kind) {
            case CardSchedule::Change::Kind::ShowCard:
                log << QStringLiteral("%1 card q%2 from %3").arg(now()).arg(change.card.playTime).arg(ms(change.card.start));
                cards.append(change.card);
                cardTimes.append(now());
                break;
            case CardSchedule::Change::Kind::GaugeProgress:
                log << QStringLiteral("%1 gauge %2").arg(now()).arg(change.progress);
                gauge.append({now(), change.progress});
                break;
            case CardSchedule::Change::Kind::RevealRomaji:
                log << QStringLiteral("%1 reveal from %2").arg(now()).arg(ms(change.card.start));
                reveals.append(now());
                break;
            case CardSchedule::Change::Kind::BlankCard:
                log << QStringLiteral("%1 blank").arg(now());
                break;
            }
        }
    }

    void clear()
    {
        log.clear();
        cards.clear();
        cardTimes.clear();
        gauge.clear();
        reveals.clear();
    }

    QStringList log;
    QList<CardSchedule::Card> cards;
    QList<qint64> cardTimes; // when each card was shown
    QList<QPair<qint64, int>> gauge;
    QList<qint64> reveals;

private:
    qint64 now() const { return ms(m_clock.now()); }
    const Clock &m_clock;
};

// The schedule with a stepped clock, the window's calls with what they reply
// written down, and the window's one timer played by runUntil().
struct Quiz
{
    explicit Quiz(int playTime = 1) { schedule.setPlayTime(playTime); }

    void play() { recorder.record(schedule.play()); }
    void stop() { recorder.record(schedule.stop()); }
    void close() { recorder.record(schedule.close()); }
    void timerFired() { recorder.record(schedule.timerFired()); }

    void setTime(qint64 t) { clock.set(at(t)); }
    qint64 time() const { return ms(clock.now()); }

    // Lets the timer go off for every deadline up to `until`: each time at
    // the deadline, or `late` ms after it (a loaded machine), but never
    // before the time it was armed.  Then the clock stands at `until`.
    void runUntil(qint64 until, const QList<int> &late = {0})
    {
        for (int fired = 0;; ++fired) {
            const auto deadline = schedule.nextDeadline();
            if (!deadline)
                break;
            const qint64 fireAt = std::max(time(), ms(*deadline)) + late[fired % late.size()];
            if (fireAt > until)
                break;
            setTime(fireAt);
            timerFired();
        }
        setTime(until);
    }

    qint64 deadline() const
    {
        const auto d = schedule.nextDeadline();
        return d ? ms(*d) : -1;
    }

    ManualClock clock;
    Recorder recorder{clock};
    CardSchedule schedule{clock};
};

// Brings a one-second quiz into the named state and clears the record.
//   Stopped   at 0, never played
//   Pending   at 500, Play pressed at 0
//   Filling   at 1450, the card began at 1000, the gauge at 5
//   Full      at 1950, the gauge full, the reveal due at 2000
//   Showing   at 2500, revealed at 2000, the next card due at 4000
void reach(Quiz &quiz, const QString &state)
{
    static const QHash<QString, qint64> times{
        {"Stopped", 0}, {"Pending", 500}, {"Filling", 1450}, {"Full", 1950}, {"Showing", 2500}};
    QVERIFY2(times.contains(state), qPrintable(state));
    if (state != QLatin1String("Stopped"))
        quiz.play();
    quiz.runUntil(times.value(state));
    quiz.recorder.clear();
}

} // namespace

class TestCardSchedule : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void stateChanges_data();
    void stateChanges();
    void gaugeSteps_data();
    void gaugeSteps();
    void periods_data();
    void periods();
    void playDuringFill_data();
    void playDuringFill();
    void stopDuringFill_data();
    void stopDuringFill();
    void playTimeChangedMidCard_data();
    void playTimeChangedMidCard();
    void playTimeIsClamped_data();
    void playTimeIsClamped();
    void twoPlayClicks_data();
    void twoPlayClicks();
    void noDrift_data();
    void noDrift();
    void lateTimer_data();
    void lateTimer();
    void seededCardsReplay();
};

void TestCardSchedule::initTestCase()
{
    KanaRandom::seed(20240601);
}

void TestCardSchedule::stateChanges_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("event");
    QTest::addColumn<State>("to");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<qint64>("deadline"); // -1: none

    QTest::newRow("Stopped, Play") << "Stopped" << "Play" << State::Pending << QStringList{} << 1000LL;
    QTest::newRow("Stopped, Stop") << "Stopped" << "Stop" << State::Stopped << QStringList{"0 blank"} << -1LL;
    QTest::newRow("Stopped, timer") << "Stopped" << "Timer" << State::Stopped << QStringList{} << -1LL;
    QTest::newRow("Stopped, close") << "Stopped" << "Close" << State::Stopped << QStringList{} << -1LL;

    QTest::newRow("Pending, Play") << "Pending" << "Play" << State::Pending << QStringList{} << 1000LL;
    QTest::newRow("Pending, Stop") << "Pending" << "Stop" << State::Stopped << QStringList{"500 blank"} << -1LL;
    QTest::newRow("Pending, timer") << "Pending" << "Timer" << State::Filling
                                    << QStringList{"1000 card q1 from 1000"} << 1100LL;
    QTest::newRow("Pending, close") << "Pending" << "Close" << State::Stopped << QStringList{} << -1LL;

    // Play during the fill changes nothing yet; what it does to the next
    // card is checked in playDuringFill.
    QTest::newRow("Filling, Play") << "Filling" << "Play" << State::Filling << QStringList{} << 1500LL;
    QTest::newRow("Filling, Stop") << "Filling" << "Stop" << State::Stopped << QStringList{"1450 blank"} << -1LL;
    QTest::newRow("Filling, timer") << "Filling" << "Timer" << State::Filling << QStringList{"1500 gauge 6"}
                                    << 1600LL;
    QTest::newRow("Filling, close") << "Filling" << "Close" << State::Stopped << QStringList{} << -1LL;
    QTest::newRow("Filling, timer at the reveal") << "Full" << "Timer" << State::Showing
                                                  << QStringList{"2000 reveal from 1000"} << 4000LL;

    QTest::newRow("Showing, Play") << "Showing" << "Play" << State::Pending << QStringList{} << 3500LL;
    QTest::newRow("Showing, Stop") << "Showing" << "Stop" << State::Stopped << QStringList{"2500 blank"} << -1LL;
    QTest::newRow("Showing, timer") << "Showing" << "Timer" << State::Filling
                                    << QStringList{"4000 card q1 from 4000"} << 4100LL;
    QTest::newRow("Showing, close") << "Showing" << "Close" << State::Stopped << QStringList{} << -1LL;
}

void TestCardSchedule::stateChanges()
{
    QFETCH(QString, from);
    QFETCH(QString, event);
    QFETCH(State, to);
    QFETCH(QStringList, shown);
    QFETCH(qint64, deadline);

    Quiz quiz;
    reach(quiz, from);
    if (event == QLatin1String("Play")) {
        quiz.play();
    } else if (event == QLatin1String("Stop")) {
        quiz.stop();
    } else if (event == QLatin1String("Close")) {
        quiz.close();
    } else {
        // The timer goes off at the deadline it was armed for; a stopped
        // quiz has none, and a stray timeout finds nothing to do.
        if (quiz.deadline() >= 0)
            quiz.setTime(quiz.deadline());
        quiz.timerFired();
    }

    QCOMPARE(quiz.schedule.state(), to);
    QCOMPARE(quiz.recorder.log, shown);
    QCOMPARE(quiz.deadline(), deadline);

    if (to == State::Stopped) {
        // Nothing at all comes after a stop or a close, however long we wait.
        quiz.recorder.clear();
        quiz.runUntil(quiz.time() + 60'000);
        quiz.timerFired();
        QCOMPARE(quiz.recorder.log, QStringList{});
    }
}

void TestCardSchedule::gaugeSteps_data()
{
    QTest::addColumn<int>("q");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("stepsToFull");

    QTest::newRow("1 s") << 1 << 10 << 9;
    QTest::newRow("2 s") << 2 << 20 << 19;
    QTest::newRow("15 s") << 15 << 150 << 149;
}

void TestCardSchedule::gaugeSteps()
{
    QFETCH(int, q);
    QFETCH(int, maximum);
    QFETCH(int, stepsToFull);

    Quiz quiz(q);
    quiz.play();
    quiz.runUntil(1000 + q * 1000 - 1);

    QCOMPARE(quiz.recorder.cards.size(), 1);
    QCOMPARE(quiz.recorder.cards.first().gaugeMaximum(), maximum);
    QCOMPARE(quiz.recorder.reveals, QList<qint64>{}); // not a millisecond early

    // Step k comes at k * 100 ms into the card and shows 1 + k; the last
    // one fills the gauge and it stays full for the last 100 ms.
    const auto &gauge = quiz.recorder.gauge;
    QCOMPARE(gauge.size(), stepsToFull);
    for (int k = 1; k <= stepsToFull; ++k)
        QCOMPARE(gauge.at(k - 1), (QPair<qint64, int>(1000 + k * 100, 1 + k)));
    QCOMPARE(gauge.last().second, maximum);

    quiz.runUntil(1000 + q * 1000);
    QCOMPARE(quiz.recorder.reveals, QList<qint64>{1000 + q * 1000});
    QCOMPARE(quiz.recorder.gauge.size(), stepsToFull); // no step after the last
}

void TestCardSchedule::periods_data()
{
    QTest::addColumn<int>("q");
    QTest::addColumn<QList<qint64>>("starts");

    QTest::newRow("1 s") << 1 << QList<qint64>{1000, 4000, 7000, 10000};
    QTest::newRow("4 s") << 4 << QList<qint64>{1000, 7000, 13000, 19000};
    QTest::newRow("15 s") << 15 << QList<qint64>{1000, 18000, 35000, 52000};
}

void TestCardSchedule::periods()
{
    QFETCH(int, q);
    QFETCH(QList<qint64>, starts);

    Quiz quiz(q);
    quiz.play();
    quiz.runUntil(starts.last());
    QCOMPARE(quiz.recorder.cardTimes, starts);
}

void TestCardSchedule::playDuringFill_data()
{
    QTest::addColumn<int>("q");
    QTest::addColumn<QList<int>>("clicks"); // ms after the card began
    QTest::addColumn<qint64>("nextCard");

    QTest::newRow("as the card begins") << 1 << QList<int>{0} << 3000LL;
    QTest::newRow("mid-fill") << 1 << QList<int>{500} << 3000LL;
    QTest::newRow("just before the reveal") << 1 << QList<int>{999} << 3000LL;
    QTest::newRow("mid-fill, 5 s") << 5 << QList<int>{2500} << 7000LL;
    QTest::newRow("twice in the fill") << 1 << QList<int>{200, 700} << 3000LL;
    QTest::newRow("in the fill and again after the reveal") << 1 << QList<int>{300, 1500} << 3000LL;
}

void TestCardSchedule::playDuringFill()
{
    QFETCH(int, q);
    QFETCH(QList<int>, clicks);
    QFETCH(qint64, nextCard);

    Quiz quiz(q);
    quiz.play();
    for (int click : clicks) {
        quiz.runUntil(1000 + click);
        quiz.play();
    }
    quiz.runUntil(nextCard);

    // The card fills and reveals as usual; the next one comes 1 s after the
    // reveal instead of 2 s.
    QCOMPARE(quiz.recorder.gauge.size(), 10 * q - 1);
    QCOMPARE(quiz.recorder.reveals, QList<qint64>{1000 + q * 1000});
    QCOMPARE(quiz.recorder.cardTimes, (QList<qint64>{1000, nextCard}));
}

void TestCardSchedule::stopDuringFill_data()
{
    QTest::addColumn<int>("stopAt"); // ms after the card began
    QTest::addColumn<bool>("playedFirst");
    QTest::addColumn<int>("gaugeLeft");

    QTest::newRow("as the card begins") << 0 << false << 1;
    QTest::newRow("mid-fill") << 1750 << false << 18;
    QTest::newRow("just before the reveal") << 4999 << false << 50;
    QTest::newRow("after Play in the fill") << 1750 << true << 18;
}

void TestCardSchedule::stopDuringFill()
{
    QFETCH(int, stopAt);
    QFETCH(bool, playedFirst);
    QFETCH(int, gaugeLeft);

    Quiz quiz(5);
    quiz.play();
    quiz.runUntil(1000);
    if (playedFirst)
        quiz.play();
    quiz.runUntil(1000 + stopAt);
    const int shown = quiz.recorder.gauge.isEmpty() ? 1 : quiz.recorder.gauge.last().second;
    QCOMPARE(shown, gaugeLeft);
    quiz.recorder.clear();

    quiz.stop();
    QCOMPARE(quiz.recorder.log, QStringList{QStringLiteral("%1 blank").arg(1000 + stopAt)});
    QCOMPARE(quiz.deadline(), -1);

    // No reveal, no gauge step (it stays where it was), no further card.
    quiz.runUntil(120'000);
    QCOMPARE(quiz.recorder.log.size(), 1);
}

void TestCardSchedule::playTimeChangedMidCard_data()
{
    QTest::addColumn<int>("oldQ");
    QTest::addColumn<int>("newQ");
    QTest::addColumn<QList<qint64>>("cardTimes");
    QTest::addColumn<QList<qint64>>("reveals");
    QTest::addColumn<QList<int>>("maxima");

    QTest::newRow("1 s to 5 s") << 1 << 5 << QList<qint64>{1000, 4000, 11000}
                                << QList<qint64>{2000, 9000} << QList<int>{10, 50, 50};
    QTest::newRow("15 s to 1 s") << 15 << 1 << QList<qint64>{1000, 18000, 21000}
                                 << QList<qint64>{16000, 19000} << QList<int>{150, 10, 10};
}

void TestCardSchedule::playTimeChangedMidCard()
{
    QFETCH(int, oldQ);
    QFETCH(int, newQ);
    QFETCH(QList<qint64>, cardTimes);
    QFETCH(QList<qint64>, reveals);
    QFETCH(QList<int>, maxima);

    Quiz quiz(oldQ);
    quiz.play();
    quiz.runUntil(1500);
    quiz.schedule.setPlayTime(newQ);
    quiz.runUntil(cardTimes.last());

    // The card on screen keeps its play time and its period; the new one
    // counts from the next card on.
    QCOMPARE(quiz.recorder.cardTimes, cardTimes);
    QCOMPARE(quiz.recorder.reveals, reveals);
    QList<int> shownMaxima;
    for (const CardSchedule::Card &card : quiz.recorder.cards)
        shownMaxima.append(card.gaugeMaximum());
    QCOMPARE(shownMaxima, maxima);
}

void TestCardSchedule::playTimeIsClamped_data()
{
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("taken");

    QTest::newRow("0") << 0 << 1;
    QTest::newRow("negative") << -3 << 1;
    QTest::newRow("lowest") << 1 << 1;
    QTest::newRow("in range") << 7 << 7;
    QTest::newRow("highest") << 15 << 15;
    QTest::newRow("16") << 16 << 15;
    QTest::newRow("INT_MAX") << INT_MAX << 15;
}

void TestCardSchedule::playTimeIsClamped()
{
    QFETCH(int, asked);
    QFETCH(int, taken);

    Quiz quiz;
    quiz.schedule.setPlayTime(asked);
    quiz.play();
    quiz.runUntil(1000);
    QCOMPARE(quiz.recorder.cards.first().playTime, taken);
    QCOMPARE(quiz.recorder.cards.first().gaugeMaximum(), taken * 10);
}

void TestCardSchedule::twoPlayClicks_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<qint64>("nextCard");

    // Clicks at the state's time and 0.5 s later; the card comes 1 s after
    // the first.
    QTest::newRow("stopped") << "Stopped" << 1000LL;
    QTest::newRow("showing the romaji") << "Showing" << 3500LL;
}

void TestCardSchedule::twoPlayClicks()
{
    QFETCH(QString, from);
    QFETCH(qint64, nextCard);

    Quiz quiz;
    reach(quiz, from);
    const qint64 first = quiz.time();
    quiz.play();
    quiz.runUntil(first + 500);
    quiz.play();
    quiz.runUntil(nextCard - 1);
    QCOMPARE(quiz.recorder.cardTimes, QList<qint64>{});
    quiz.runUntil(nextCard);
    QCOMPARE(quiz.recorder.cardTimes, QList<qint64>{nextCard});
}

void TestCardSchedule::noDrift_data()
{
    QTest::addColumn<int>("q");
    QTest::addColumn<QList<int>>("late"); // ms, cycled over the timeouts

    QTest::newRow("1 s, on time") << 1 << QList<int>{0};
    QTest::newRow("1 s, 3 ms late") << 1 << QList<int>{3};
    QTest::newRow("1 s, 0 to 9 ms late") << 1 << QList<int>{1, 5, 0, 9, 2, 7};
    QTest::newRow("1 s, 60 ms late") << 1 << QList<int>{60};
    QTest::newRow("15 s, 4 ms late") << 15 << QList<int>{4};
}

void TestCardSchedule::noDrift()
{
    QFETCH(int, q);
    QFETCH(QList<int>, late);

    constexpr int Cards = 1000;
    const qint64 period = q * 1000 + 2000;
    const int maxLate = *std::max_element(late.begin(), late.end());

    Quiz quiz(q);
    quiz.play();
    quiz.runUntil(1000 + (Cards - 1) * period + maxLate, late);

    // However late each timeout, card n comes within one timeout's lateness
    // of 1000 + n * period: the lateness never adds up.
    const QList<qint64> &times = quiz.recorder.cardTimes;
    QCOMPARE(times.size(), Cards);
    for (int n = 0; n < Cards; ++n) {
        const qint64 behind = times.at(n) - (1000 + n * period);
        QVERIFY2(behind >= 0 && behind <= maxLate,
                 qPrintable(QStringLiteral("card %1 is %2 ms behind").arg(n).arg(behind)));
    }
    QCOMPARE(quiz.recorder.reveals.size(), Cards - 1);
}

void TestCardSchedule::lateTimer_data()
{
    QTest::addColumn<qint64>("firesAt");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<qint64>("deadline");

    // A one-second card began at 1000; its first step is due at 1100.
    QTest::newRow("three steps late") << 1450LL << QStringList{"1450 gauge 5"} << 1500LL;
    QTest::newRow("after the reveal") << 2300LL << QStringList{"2300 gauge 10", "2300 reveal from 1000"} << 4000LL;
    QTest::newRow("after the next card began")
            << 4250LL << QStringList{"4250 gauge 10", "4250 reveal from 1000", "4250 card q1 from 4000", "4250 gauge 3"}
            << 4300LL;
    // The machine slept: one fresh card now, not a burst of missed ones.
    QTest::newRow("a minute late") << 61000LL
                                   << QStringList{"61000 gauge 10", "61000 reveal from 1000", "61000 card q1 from 61000"}
                                   << 61100LL;
}

void TestCardSchedule::lateTimer()
{
    QFETCH(qint64, firesAt);
    QFETCH(QStringList, shown);
    QFETCH(qint64, deadline);

    Quiz quiz;
    quiz.play();
    quiz.runUntil(1000);
    quiz.recorder.clear();
    quiz.setTime(firesAt);
    quiz.timerFired();
    QCOMPARE(quiz.recorder.log, shown);
    QCOMPARE(quiz.deadline(), deadline);
}

// The cards draw from the one generator of the process and never seed it
// again: the same seed gives the same cards.  Seeded from the clock at every
// card, they would differ from run to run, or all be one kana within a
// millisecond.
void TestCardSchedule::seededCardsReplay()
{
    constexpr int Cards = 1000;
    const auto run = [] {
        KanaRandom::seed(7);
        Quiz quiz;
        quiz.play();
        quiz.runUntil(1000 + (Cards - 1) * 3000);
        QList<int> numbers;
        for (const CardSchedule::Card &card : quiz.recorder.cards)
            numbers.append(card.number);
        return numbers;
    };

    const QList<int> first = run();
    QCOMPARE(first.size(), Cards);
    QCOMPARE(run(), first);

    std::set<int> seen;
    int repeats = 0;
    int previous = 0;
    for (int number : first) {
        QVERIFY2(number >= 1 && number <= KanaCount, qPrintable(QString::number(number)));
        seen.insert(number);
        repeats += number == previous;
        previous = number;
    }
    QCOMPARE(int(seen.size()), KanaCount);
    // Each card is drawn on its own, so the same kana may come twice running.
    QVERIFY(repeats > 0);
}

QTEST_GUILESS_MAIN(TestCardSchedule)
#include "tst_cardschedule.moc"
