// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/MemoryModel.h"

#include <QDateTime>
#include <QFile>
#include <QTimeZone>
#include <QTest>

using namespace std::chrono_literals;
using Grade = MemoryModel::Grade;

namespace {

// The learner the oracle's histories are written for.
LearnerDays berlin() { return LearnerDays(QTimeZone("Europe/Berlin")); }

struct OracleAnswer
{
    QDateTime wallClock; // in Europe/Berlin
    Grade grade;
    double stability;
    double difficulty;
    int intervalDays;
    qint64 probeMs;
    double recall;
};

} // namespace

Q_DECLARE_METATYPE(OracleAnswer)

// The memory model against ts-fsrs, the reference implementation: the
// figures of seeded review histories, written by tests/fsrs/oracle.sh
// before this test runs, replayed answer by answer through ours on the
// learner's calendar in Europe/Berlin.
class TestMemoryModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void agreesWithTheReference_data();
    void agreesWithTheReference();
    void grades_data();
    void grades();
    void recallFallsAndTheIntervalMeetsNinety();
    void aKanaNeverAnsweredIsDue();
    void learnerDays_data();
    void learnerDays();
    void aDayBeginsAtItsHour_data();
    void aDayBeginsAtItsHour();
    void dailyPracticeIsADayApart();
    void aClockSetBackKeepsTheLatestAnswer();
    void dueIsOneRule_data();
    void dueIsOneRule();
};

void TestMemoryModel::agreesWithTheReference_data()
{
    QTest::addColumn<QList<OracleAnswer>>("answers");

    QFile file(QStringLiteral(TORVELIN_FSRS_ORACLE));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        QFAIL(qPrintable(QStringLiteral("the oracle's figures are missing (%1): run the fsrs_oracle test, "
                                        "which needs npm and the registry")
                             .arg(file.fileName())));
    const QTimeZone zone("Europe/Berlin");
    QVERIFY(zone.isValid());
    QMap<int, QList<OracleAnswer>> histories;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QList<QByteArray> f = line.split(' ');
        QCOMPARE(f.size(), 8);
        const QString wall = QString::fromLatin1(f[1]);
        const QDateTime at(QDate::fromString(wall.left(10), Qt::ISODate), QTime::fromString(wall.mid(11), Qt::ISODate), zone);
        QVERIFY2(at.isValid(), f[1].constData());
        histories[f[0].toInt()].append(
            {at, Grade(f[2].toInt()), f[3].toDouble(), f[4].toDouble(), f[5].toInt(), f[6].toLongLong(), f[7].toDouble()});
    }
    QVERIFY2(histories.size() >= 60, "the oracle wrote fewer than 60 histories");
    for (auto it = histories.cbegin(); it != histories.cend(); ++it)
        QTest::addRow("history %d", it.key()) << it.value();
}

void TestMemoryModel::agreesWithTheReference()
{
    QFETCH(QList<OracleAnswer>, answers);
    MemoryState state;
    for (const OracleAnswer &a : answers) {
        const qint64 at = a.wallClock.toMSecsSinceEpoch();
        state = MemoryModel::answered(state, at, a.grade, berlin());
        const QString where = QStringLiteral("answer at %1, grade %2").arg(a.wallClock.toString(Qt::ISODate)).arg(int(a.grade));
        QVERIFY2(qAbs(state.stability - a.stability) < 1e-4,
                 qPrintable(QStringLiteral("%1: stability %2, expected %3").arg(where).arg(state.stability).arg(a.stability)));
        QVERIFY2(qAbs(state.difficulty - a.difficulty) < 1e-4,
                 qPrintable(QStringLiteral("%1: difficulty %2, expected %3").arg(where).arg(state.difficulty).arg(a.difficulty)));
        QCOMPARE(MemoryModel::intervalDays(state.stability), a.intervalDays);
        const double recall = MemoryModel::retrievability(state, at + a.probeMs);
        QVERIFY2(qAbs(recall - a.recall) < 1e-4,
                 qPrintable(QStringLiteral("%1: recall %2, expected %3").arg(where).arg(recall).arg(a.recall)));
    }
}

void TestMemoryModel::grades_data()
{
    QTest::addColumn<bool>("right");
    QTest::addColumn<bool>("hinted");
    QTest::addColumn<int>("ms");
    QTest::addColumn<Grade>("grade");

    QTest::newRow("wrong") << false << false << 800 << Grade::Again;
    QTest::newRow("wrong after a hint") << false << true << 4000 << Grade::Again;
    QTest::newRow("right after a hint, fast") << true << true << 600 << Grade::Hard;
    QTest::newRow("right, just under the fast time") << true << false << 1499 << Grade::Easy;
    QTest::newRow("right at the fast time") << true << false << 1500 << Grade::Good;
    QTest::newRow("right, slow") << true << false << 9000 << Grade::Good;
}

void TestMemoryModel::grades()
{
    QFETCH(bool, right);
    QFETCH(bool, hinted);
    QFETCH(int, ms);
    QFETCH(Grade, grade);
    QCOMPARE(MemoryModel::grade(right, hinted, std::chrono::milliseconds(ms)), grade);
}

void TestMemoryModel::recallFallsAndTheIntervalMeetsNinety()
{
    const MemoryState state = MemoryModel::answered({}, 0, Grade::Good);
    const qint64 dayMs = 24LL * 60 * 60 * 1000;
    QCOMPARE(MemoryModel::retrievability(state, 0), 1.0);
    QVERIFY(MemoryModel::retrievability(state, dayMs) > MemoryModel::retrievability(state, 2 * dayMs));
    // At the stability's own days, recall is the desired nine in ten.
    QVERIFY(qAbs(MemoryModel::retrievability(state.stability, state.stability) - 0.9) < 1e-9);
    QCOMPARE(MemoryModel::dueMs(state, LearnerDays(QTimeZone::utc(), 0)), MemoryModel::intervalDays(state.stability) * dayMs);
}

void TestMemoryModel::aKanaNeverAnsweredIsDue()
{
    QCOMPARE(MemoryModel::retrievability(MemoryState{}, 123456), 0.0);
}

namespace {

qint64 inBerlin(int month, int day, int hour, int minute = 0)
{
    return QDateTime(QDate(2026, month, day), QTime(hour, minute), QTimeZone("Europe/Berlin")).toMSecsSinceEpoch();
}

} // namespace

// Learner days in Europe/Berlin, whose summer time in 2026 begins on
// 29 March (2:00 becomes 3:00) and ends on 25 October (3:00 becomes 2:00).
void TestMemoryModel::learnerDays_data()
{
    QTest::addColumn<qint64>("from");
    QTest::addColumn<qint64>("to");
    QTest::addColumn<int>("days");

    QTest::newRow("one evening, either side of midnight") << inBerlin(1, 10, 23, 30) << inBerlin(1, 11, 0, 30) << 0;
    QTest::newRow("the day changes at 4:00") << inBerlin(1, 11, 3, 59) << inBerlin(1, 11, 4, 0) << 1;
    QTest::newRow("22 hours apart on two days") << inBerlin(1, 10, 11, 20) << inBerlin(1, 11, 9, 20) << 1;
    QTest::newRow("46 hours apart on three days") << inBerlin(1, 10, 11, 20) << inBerlin(1, 12, 9, 20) << 2;
    QTest::newRow("summer time begins: 23 hours, a day") << inBerlin(3, 28, 10) << inBerlin(3, 29, 10) << 1;
    QTest::newRow("summer time begins: 4:30 both days") << inBerlin(3, 28, 4, 30) << inBerlin(3, 29, 4, 30) << 1;
    QTest::newRow("summer time ends: 25 hours, a day") << inBerlin(10, 24, 10) << inBerlin(10, 25, 10) << 1;
    QTest::newRow("summer time ends: 3:30, still the day before") << inBerlin(10, 24, 10) << inBerlin(10, 25, 3, 30) << 0;
    QTest::newRow("a month across the change") << inBerlin(3, 15, 9) << inBerlin(4, 14, 9) << 30;
    QTest::newRow("a later moment first") << inBerlin(1, 12, 9) << inBerlin(1, 10, 9) << 0;
}

void TestMemoryModel::learnerDays()
{
    QFETCH(qint64, from);
    QFETCH(qint64, to);
    QFETCH(int, days);
    QCOMPARE(berlin().daysBetween(from, to), days);
}

// A day begins at its hour of the local clock, and where summer time skips
// that hour, at the first hour the clock shows; each moment falls in the
// day that began last.
void TestMemoryModel::aDayBeginsAtItsHour_data()
{
    QTest::addColumn<int>("startHour");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QDateTime>("start");

    const QTimeZone utc = QTimeZone::utc();
    QTest::newRow("winter: 4:00 CET") << 4 << QDate(2026, 3, 28) << QDateTime(QDate(2026, 3, 28), QTime(3, 0), utc);
    QTest::newRow("summer: 4:00 CEST") << 4 << QDate(2026, 3, 29) << QDateTime(QDate(2026, 3, 29), QTime(2, 0), utc);
    QTest::newRow("2:00 skipped: 3:00 CEST") << 2 << QDate(2026, 3, 29) << QDateTime(QDate(2026, 3, 29), QTime(1, 0), utc);
    QTest::newRow("back in winter: 4:00 CET") << 4 << QDate(2026, 10, 25) << QDateTime(QDate(2026, 10, 25), QTime(3, 0), utc);
}

void TestMemoryModel::aDayBeginsAtItsHour()
{
    QFETCH(int, startHour);
    QFETCH(QDate, date);
    QFETCH(QDateTime, start);
    const LearnerDays days(QTimeZone("Europe/Berlin"), startHour);
    const qint64 day = LearnerDays::dayOfDate(date);
    QCOMPARE(days.startOf(day), start.toMSecsSinceEpoch());
    QCOMPARE(days.dayOf(start.toMSecsSinceEpoch()), day);
    QCOMPARE(days.dayOf(start.toMSecsSinceEpoch() - 1), day - 1);
    QCOMPARE(days.bounds(day, 2), (QList<qint64>{days.startOf(day), days.startOf(day + 1), days.startOf(day + 2)}));
}

// One Good a day at about ten, give or take ninety minutes: every review
// after the first is a day after the one before, as the learner lives it,
// never a same-day review of a gap under 24 hours.
void TestMemoryModel::dailyPracticeIsADayApart()
{
    const QList<int> minutesPastNine{60, 0, 150, 20, 170, 5, 100, 30, 179, 0};
    MemoryState lived;
    MemoryState everyDay;
    for (int d = 0; d < minutesPastNine.size(); ++d) {
        lived = MemoryModel::answered(lived, inBerlin(3, 20 + d, 8, 30) + minutesPastNine[d] * 60000LL, Grade::Good, berlin());
        everyDay = MemoryModel::next(everyDay, 1, Grade::Good);
    }
    QCOMPARE(lived.stability, everyDay.stability);
    QCOMPARE(lived.difficulty, everyDay.difficulty);
}

// A clock set back dates an answer before the last one: it is a same-day
// review, and recall is still read from the latest answer.
void TestMemoryModel::aClockSetBackKeepsTheLatestAnswer()
{
    const qint64 evening = inBerlin(5, 4, 20);
    const MemoryState before = MemoryModel::answered({}, evening, Grade::Good, berlin());
    const MemoryState after = MemoryModel::answered(before, evening - 3 * 3600 * 1000, Grade::Good, berlin());
    QCOMPARE(after.lastAnswerMs, evening);
    QCOMPARE(after.stability, MemoryModel::next(before, 0, Grade::Good).stability);
    QCOMPARE(MemoryModel::retrievability(after, evening), 1.0);
}

// "Due now" and "next due" are one rule: a kana is due from the start of
// the learner's day its interval ends on.  After a first Again (stability
// 0.2, an interval of one day) that is 4:00 the next morning, not the
// moment its recall falls below 0.9 a few hours later.
void TestMemoryModel::dueIsOneRule_data()
{
    QTest::addColumn<Grade>("grade");
    QTest::addColumn<qint64>("answered");
    QTest::addColumn<qint64>("due");

    QTest::newRow("Again at 10:00") << Grade::Again << inBerlin(1, 10, 10) << inBerlin(1, 11, 4);
    QTest::newRow("Again at 1:00 is the evening before") << Grade::Again << inBerlin(1, 11, 1) << inBerlin(1, 11, 4);
    QTest::newRow("Good: two days") << Grade::Good << inBerlin(1, 10, 22) << inBerlin(1, 12, 4);
    QTest::newRow("Again across the change to summer time") << Grade::Again << inBerlin(3, 28, 10) << inBerlin(3, 29, 4);
    QTest::newRow("Easy: eight days across it") << Grade::Easy << inBerlin(3, 25, 18) << inBerlin(4, 2, 4);
}

void TestMemoryModel::dueIsOneRule()
{
    QFETCH(Grade, grade);
    QFETCH(qint64, answered);
    QFETCH(qint64, due);
    const MemoryState state = MemoryModel::answered({}, answered, grade, berlin());
    QCOMPARE(MemoryModel::dueMs(state, berlin()), due);
    QVERIFY(!MemoryModel::isDue(state, due - 1, berlin()));
    QVERIFY(MemoryModel::isDue(state, due, berlin()));
    QVERIFY(!MemoryModel::isDue(MemoryState{}, due, berlin()));
}

QTEST_GUILESS_MAIN(TestMemoryModel)
#include "tst_memorymodel.moc"
