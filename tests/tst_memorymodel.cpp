// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/MemoryModel.h"

#include <QDateTime>
#include <QFile>
#include <QTest>

using namespace std::chrono_literals;
using Grade = MemoryModel::Grade;

// The memory model against ts-fsrs, the reference implementation: the
// figures of seeded random review histories, written by tests/fsrs/oracle.sh
// before this test runs, replayed answer by answer through ours.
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
};

void TestMemoryModel::agreesWithTheReference_data()
{
    QTest::addColumn<QList<QList<double>>>("answers");

    QFile file(QStringLiteral(TORVELIN_FSRS_ORACLE));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        QFAIL(qPrintable(QStringLiteral("the oracle's figures are missing (%1): run the fsrs_oracle test, "
                                        "which needs npm and the registry")
                             .arg(file.fileName())));
    QMap<int, QList<QList<double>>> histories;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        QList<double> fields;
        for (const QByteArray &field : line.split(' '))
            fields.append(field.toDouble());
        QCOMPARE(fields.size(), 8);
        histories[int(fields[0])].append(fields);
    }
    QVERIFY2(histories.size() >= 30, "the oracle wrote fewer than 30 histories");
    for (auto it = histories.cbegin(); it != histories.cend(); ++it)
        QTest::addRow("history %d", it.key()) << it.value();
}

void TestMemoryModel::agreesWithTheReference()
{
    QFETCH(QList<QList<double>>, answers);
    MemoryState state;
    qint64 at = QDateTime(QDate(2025, 1, 1), QTime(8, 0), Qt::UTC).toMSecsSinceEpoch();
    for (const QList<double> &a : answers) {
        at += qint64(a[1]);
        state = MemoryModel::answered(state, at, Grade(int(a[2])));
        const QString where = QStringLiteral("answer at +%1 ms, grade %2").arg(qint64(a[1])).arg(int(a[2]));
        QVERIFY2(qAbs(state.stability - a[3]) < 1e-4,
                 qPrintable(QStringLiteral("%1: stability %2, expected %3").arg(where).arg(state.stability).arg(a[3])));
        QVERIFY2(qAbs(state.difficulty - a[4]) < 1e-4,
                 qPrintable(QStringLiteral("%1: difficulty %2, expected %3").arg(where).arg(state.difficulty).arg(a[4])));
        QCOMPARE(MemoryModel::intervalDays(state.stability), int(a[5]));
        const double recall = MemoryModel::retrievability(state, at + qint64(a[6]));
        QVERIFY2(qAbs(recall - a[7]) < 1e-4,
                 qPrintable(QStringLiteral("%1: recall %2, expected %3").arg(where).arg(recall).arg(a[7])));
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
    QCOMPARE(MemoryModel::dueMs(state), MemoryModel::intervalDays(state.stability) * dayMs);
}

void TestMemoryModel::aKanaNeverAnsweredIsDue()
{
    QCOMPARE(MemoryModel::retrievability(MemoryState{}, 123456), 0.0);
}

QTEST_GUILESS_MAIN(TestMemoryModel)
#include "tst_memorymodel.moc"
