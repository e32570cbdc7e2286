// SPDX-License-Identifier: GPL-3.0-or-later
//
// Long runs on a stepped clock: a drill clock kept running for thirty hours
// and beyond, and ten thousand Classic Mode cards.  The windows' own timers
// are played by the test, each tick at its due time or a little late, as on a
// busy machine; every text and every deadline is checked exactly, so nothing
// may drift, overflow or wrap.

#include "UnkeptProgress.h"
#include "kana/GenLibsUnt.h"
#include "modes/ClassicModeUnt.h"
#include "modes/SimpleHiraModeUnt.h"
#include "modes/SimpleKataModeUnt.h"
#include "rules/DrillState.h"
#include "rules/KanaRandom.h"
#include "ui/Gauge.h"
#include "ui/ImageControl.h"
#include "speech/Voice.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>

#include <random>

using namespace std::chrono_literals;
using std::chrono::milliseconds;

namespace {

qint64 ms(Clock::TimePoint t)
{
    return t.time_since_epoch().count();
}

// "Elapsed Time: H:MM:SS" worked out here on its own, hours unbounded.
QString clockText(qint64 seconds)
{
    return QStringLiteral("Elapsed Time: %1:%2:%3")
            .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
            .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
            .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

// What the event loop does when a timer is due; false if it is not armed.
bool fire(QTimer *timer)
{
    if (!timer->isActive())
        return false;
    QTimerEvent event(timer->timerId());
    QCoreApplication::sendEvent(timer, &event);
    return true;
}

// The drill windows with their drill state on the test's clock.
struct Drill
{
    explicit Drill(bool hiragana)
        : state(hiragana ? SimpleHiraModeState() : SimpleKataModeState())
    {
        state.setClock(clock);
        if (hiragana)
            window = new TSimpleHiraModeFrm(Voice::program(), unkeptProgress());
        else
            window = new TSimpleKataModeFrm(Voice::program(), unkeptProgress());
        window->show();
    }
    ~Drill()
    {
        delete window;
        state.setClock(Clock::steady());
    }
    Drill(const Drill &) = delete;
    Drill &operator=(const Drill &) = delete;

    QString label() const { return window->findChild<QLabel *>(QStringLiteral("TimeLabel"))->text(); }
    QTimer *tempo() const { return window->findChild<QTimer *>(QStringLiteral("Tempo")); }
    void start() const { QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("Reset")), Qt::LeftButton); }

    ManualClock clock;
    DrillState &state;
    TSimpleDrillFrm *window = nullptr;
};

} // namespace

class TestLongRuns : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void drillClockForThirtyHours_data();
    void drillClockForThirtyHours();
    void drillClockFarAhead_data();
    void drillClockFarAhead();
    void tenThousandClassicCards_data();
    void tenThousandClassicCards();
};

void TestLongRuns::drillClockForThirtyHours_data()
{
    QTest::addColumn<bool>("hiragana");
    QTest::addColumn<int>("maxLateMs"); // how late each tick may come

    QTest::newRow("hiragana, ticks on time") << true << 0;
    QTest::newRow("katakana, ticks up to 900 ms late") << false << 900;
}

// One tick a second for thirty hours: at every tick the label reads the
// whole seconds since Start, however late the tick came, and the hours go on
// past 24.
void TestLongRuns::drillClockForThirtyHours()
{
    QFETCH(bool, hiragana);
    QFETCH(int, maxLateMs);

    constexpr qint64 Seconds = 30 * 3600;
    std::mt19937 late(7);
    Drill drill(hiragana);
    drill.clock.set(Clock::TimePoint(123456789ms));
    const Clock::TimePoint started = drill.clock.now();
    drill.start();
    QVERIFY(drill.tempo()->isActive());
    QCOMPARE(drill.tempo()->interval(), 1000);

    for (qint64 s = 1; s <= Seconds; ++s) {
        const int lateMs = maxLateMs ? int(late() % unsigned(maxLateMs + 1)) : 0;
        drill.clock.set(started + milliseconds(s * 1000 + lateMs));
        if (!fire(drill.tempo()))
            QFAIL(qPrintable(QStringLiteral("the clock stopped after %1 s").arg(s)));
        if (drill.label() != clockText(s))
            QFAIL(qPrintable(QStringLiteral("after %1 s the label reads \"%2\"").arg(s).arg(drill.label())));
    }
    QCOMPARE(drill.label(), QStringLiteral("Elapsed Time: 30:00:00"));
}

void TestLongRuns::drillClockFarAhead_data()
{
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QString>("label");

    QTest::newRow("just before 100 hours") << qint64(359999) << "Elapsed Time: 99:59:59";
    QTest::newRow("100 hours") << qint64(360000) << "Elapsed Time: 100:00:00";
    // 2^31 ms: where a 32-bit count of milliseconds would turn negative.
    QTest::newRow("24.8 days") << qint64(2147484) << "Elapsed Time: 596:31:24";
    QTest::newRow("a year") << qint64(365 * 86400) << "Elapsed Time: 8760:00:00";
}

// A drill left running for days or more: the label keeps counting.
void TestLongRuns::drillClockFarAhead()
{
    QFETCH(qint64, seconds);
    QFETCH(QString, label);

    Drill drill(true);
    drill.clock.set(Clock::TimePoint(5s));
    drill.start();
    drill.clock.advance(milliseconds(seconds * 1000 + 999));
    QVERIFY(fire(drill.tempo()));
    QCOMPARE(drill.label(), label);
    QCOMPARE(drill.label(), clockText(seconds));
}

void TestLongRuns::tenThousandClassicCards_data()
{
    QTest::addColumn<int>("maxLateMs");

    QTest::newRow("timers on time") << 0;
    QTest::newRow("timers up to 60 ms late") << 60;
}

// Ten thousand cards through the window, its single timer played at each
// deadline it is armed for (or late).  Each card begins exactly one period
// after the one before, with the play time it began with; its gauge steps
// every 100 ms; its romaji comes at the end of the play time.
void TestLongRuns::tenThousandClassicCards()
{
    QFETCH(int, maxLateMs);

    constexpr int Cards = 10000;
    KanaRandom::seed(2024);
    std::mt19937 random(11);
    ManualClock clock;
    // Far from zero, so that the run ends some 30 hours later.
    clock.set(Clock::TimePoint(milliseconds(40LL * 365 * 86400 * 1000)));
    TClassicModeFrm window(clock);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *timer = window.findChild<QTimer *>(QStringLiteral("TGioco"));
    auto *playTime = window.findChild<QSpinBox *>(QStringLiteral("QTime"));
    auto *edit = window.findChild<QLineEdit *>(QStringLiteral("Edit"));
    auto *gauge = window.findChild<Gauge *>(QStringLiteral("Gauge"));
    auto *hiragana = window.findChild<ImageControl *>(QStringLiteral("IraImg"));
    const CardSchedule &schedule = window.schedule();

    // Mostly short cards, now and then the longest.
    const auto nextPlayTime = [&random] { return random() % 50 == 0 ? 15 : int(1 + random() % 3); };
    // Moves the clock to the timer's deadline (or past it) and lets it go off.
    const auto fireTimer = [&](qint64 deadline) {
        const qint64 armedFor = timer->interval();
        if (armedFor != deadline - ms(clock.now()))
            return QStringLiteral("the timer is armed for %1 ms, the deadline is %2 ms away")
                    .arg(armedFor).arg(deadline - ms(clock.now()));
        const int lateMs = maxLateMs ? int(random() % unsigned(maxLateMs + 1)) : 0;
        clock.set(Clock::TimePoint(milliseconds(deadline + lateMs)));
        if (!fire(timer))
            return QStringLiteral("the timer is not armed");
        return QString();
    };
    const auto failAt = [](int card, const QString &what) {
        return QStringLiteral("card %1: %2").arg(card).arg(what);
    };

    playTime->setValue(nextPlayTime());
    window.BGiocaClick();
    qint64 cardStart = ms(clock.now()) + 1000;
    QList<int> seen(KanaCount + 1, 0);

    for (int n = 0; n < Cards; ++n) {
        const int q = playTime->value();
        // The card begins at its start, not at the late moment the timer
        // came: the lateness never adds up.
        if (const QString error = fireTimer(cardStart); !error.isEmpty())
            QFAIL(qPrintable(failAt(n, error)));
        const CardSchedule::Card &card = window.card();
        if (schedule.state() != CardSchedule::State::Filling || ms(card.start) != cardStart
            || card.playTime != q || card.number < 1 || card.number > KanaCount
            || hiragana->accessibleName() != QStringLiteral("the hiragana to read")
            || !edit->text().isEmpty() || gauge->maximum() != q * 10)
            QFAIL(qPrintable(failAt(n, QStringLiteral("began at %1 (due %2) with %3 s of %4 s, number %5, showing %6, text \"%7\"")
                                           .arg(ms(card.start)).arg(cardStart).arg(card.playTime).arg(q)
                                           .arg(card.number).arg(hiragana->accessibleName(), edit->text()))));
        ++seen[card.number];

        // The gauge steps, then the reveal.
        for (int step = 1; step < q * 10; ++step) {
            if (const QString error = fireTimer(cardStart + step * 100); !error.isEmpty())
                QFAIL(qPrintable(failAt(n, error)));
            if (gauge->progress() != 1 + step)
                QFAIL(qPrintable(failAt(n, QStringLiteral("the gauge is at %1 after step %2").arg(gauge->progress()).arg(step))));
        }
        if (const QString error = fireTimer(cardStart + q * 1000); !error.isEmpty())
            QFAIL(qPrintable(failAt(n, error)));
        if (schedule.state() != CardSchedule::State::Showing || edit->text() != romajiText(KanaRomaji, card.number - 1)
            || gauge->percentDone() != 100)
            QFAIL(qPrintable(failAt(n, QStringLiteral("revealed \"%1\" for number %2 at %3 %").arg(edit->text()).arg(card.number).arg(gauge->percentDone()))));

        // A new play time, chosen while the romaji shows, is the next card's.
        playTime->setValue(nextPlayTime());
        cardStart += q * 1000 + 2000;
    }

    // Every kana came, none more than chance allows.
    for (int number = 1; number <= KanaCount; ++number)
        QVERIFY2(seen[number] > 100 && seen[number] < 350, qPrintable(QStringLiteral("kana %1 came %2 times").arg(number).arg(seen[number])));

    window.BStopClick();
    QCOMPARE(schedule.state(), CardSchedule::State::Stopped);
    QVERIFY(!timer->isActive());
}

QTEST_MAIN(TestLongRuns)
#include "tst_longruns.moc"
