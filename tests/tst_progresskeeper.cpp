// SPDX-License-Identifier: GPL-3.0-or-later
#include "StoreFixture.h"
#include "sqlstore/SqlProgressStore.h"
#include "store/ProgressKeeper.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace StoreFixture;

namespace {

// A store whose disk fills up after a few answers, until room is made.
class FillingStore : public SqlProgressStore
{
public:
    int room = 1000;
    StoreStatus record(const KeptAnswer &answer) override
    {
        if (room-- <= 0)
            return {StoreStatus::CannotWrite, QStringLiteral("disk full")};
        return SqlProgressStore::record(answer);
    }
};

QByteArray mappedLibraries()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) ? maps.readAll() : QByteArray();
}

} // namespace

// The learner's choice to keep progress, as the windows meet it.
class TestProgressKeeper : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void nothingIsReadOrWrittenUnasked();
    void keepingKeepsTheRunOnScreen();
    void aFullDiskIsToldOnceAndTheAnswersWait();
    void dueFirstIsKeptOnlyWithProgress();
    void dueWeightsFavourTheForgotten();
    void forgetLeavesNothing();
    void programLoadsQtSqlOnlyWithProgress();

private:
    ProgressKeeper *keeper(ProgressStore *store = nullptr);

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_file;
    qint64 m_now = 0;
    int m_loads = 0;
    std::vector<std::unique_ptr<QObject>> m_owned;
};

void TestProgressKeeper::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_file = m_dir->filePath(QStringLiteral("progress.sqlite"));
    m_now = morning();
    m_loads = 0;
}

void TestProgressKeeper::cleanup()
{
    m_owned.clear();
}

ProgressKeeper *TestProgressKeeper::keeper(ProgressStore *store)
{
    if (!store) {
        auto *own = new SqlProgressStore;
        m_owned.emplace_back(own);
        store = own;
    }
    auto *k = new ProgressKeeper([this, store] { ++m_loads; return store; }, m_file, [this] { return m_now; });
    m_owned.emplace(m_owned.begin(), k); // goes before its store
    return k;
}

void TestProgressKeeper::nothingIsReadOrWrittenUnasked()
{
    ProgressKeeper *k = keeper();
    k->openIfKept();
    for (int n = 0; n < 5; ++n)
        k->record(answer(n, m_now + n));
    k->setDueFirst(true);
    QVERIFY(!k->isKept());
    QCOMPARE(m_loads, 0);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

void TestProgressKeeper::keepingKeepsTheRunOnScreen()
{
    ProgressKeeper *k = keeper();
    KeptAnswer hira = answer(1, m_now), kata = answer(3, m_now), heard = answer(2, m_now);
    heard.script = DrillScript::ByEar;
    k->record(hira);          // an earlier hiragana run, read
    k->record(heard);         // and heard
    k->runStarted(DrillScript::Hiragana);
    k->record(kata);          // a katakana run, still on screen
    hira.atMs += 1000;
    k->record(hira);          // the hiragana run on screen
    QVERIFY(k->keep());
    QVERIFY(QFileInfo::exists(m_file));
    QCOMPARE(k->answerCount(), 2);
    k->record(answer(2, m_now + 5000));
    QCOMPARE(k->answerCount(), 3);

    // The next start finds the file, and with it the choice.
    m_owned.clear();
    ProgressKeeper *again = keeper();
    again->openIfKept();
    QVERIFY(again->isKept());
    QCOMPARE(again->answerCount(), 3);
}

// A failed write ends nothing: it is told once, the drill goes on, and the
// answers wait, in order, until the disk takes them again (at the next
// answer, or as the keeper closes).  A failure after writing worked again is
// a new one, told again.
void TestProgressKeeper::aFullDiskIsToldOnceAndTheAnswersWait()
{
    auto *store = new FillingStore;
    m_owned.emplace_back(store);
    store->room = 2;
    ProgressKeeper *k = keeper(store);
    QSignalSpy told(k, &ProgressKeeper::problem);
    QSignalSpy kept(k, &ProgressKeeper::answerKept);
    QVERIFY(k->keep());
    for (int n = 0; n < 6; ++n)
        k->record(answer(n, m_now + n));
    QCOMPARE(told.size(), 1);
    QCOMPARE(told.first().first().value<StoreStatus>().code, StoreStatus::CannotWrite);
    QVERIFY(k->isKept());
    QCOMPARE(k->unwritten(), 4);
    QCOMPARE(k->answerCount(), 2);
    QCOMPARE(ask(m_file, QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));

    store->room = 1000; // the disk freed
    k->record(answer(6, m_now + 6));
    QCOMPARE(k->unwritten(), 0);
    QCOMPARE(kept.size(), 7);
    QCOMPARE(told.size(), 1);
    const QString inOrder = QStringLiteral("SELECT group_concat(at_ms - %1) FROM (SELECT at_ms FROM answers ORDER BY rowid)");
    QCOMPARE(ask(m_file, inOrder.arg(m_now)).toString(), QStringLiteral("0,1,2,3,4,5,6"));

    store->room = 0;
    k->record(answer(7, m_now + 7));
    QCOMPARE(told.size(), 2);
    store->room = 1000;
    m_owned.clear(); // the keeper closes
    QCOMPARE(ask(m_file, QStringLiteral("SELECT count(*) FROM answers")).toInt(), 8);
}

void TestProgressKeeper::dueFirstIsKeptOnlyWithProgress()
{
    ProgressKeeper *k = keeper();
    k->setDueFirst(true);
    QVERIFY(k->keep());
    k->setDueFirst(false);
    k->setDueFirst(true);
    m_owned.clear();
    ProgressKeeper *again = keeper();
    QSignalSpy changed(again, &ProgressKeeper::dueFirstChanged);
    QVERIFY(!again->dueFirst());
    again->openIfKept();
    QVERIFY(again->dueFirst());
    QCOMPARE(changed.size(), 1);
}

void TestProgressKeeper::dueWeightsFavourTheForgotten()
{
    ProgressKeeper *k = keeper();
    QVERIFY(k->keep());
    KeptAnswer known = answer(1, m_now);
    known.kana = 0, known.right = true, known.hinted = false, known.responseMs = 500;
    KeptAnswer missed = known;
    missed.kana = 1, missed.right = false;
    for (int day = 0; day < 3; ++day) {
        known.atMs = missed.atMs = m_now + day * DayMs;
        k->record(known);
        k->record(missed);
    }
    m_now += 3 * DayMs;
    const auto weights = k->dueWeights(known.script);
    QVERIFY(weights[0] < weights[1]);
    QCOMPARE(weights[2], 1.0); // never seen: due
    QVERIFY(weights[0] > 0);
}

void TestProgressKeeper::forgetLeavesNothing()
{
    ProgressKeeper *k = keeper();
    QVERIFY(k->keep());
    k->record(answer(1, m_now));
    QVERIFY(k->forget());
    QVERIFY(!k->isKept());
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    // After forgetting, answers are held in memory again, not written.
    k->record(answer(2, m_now));
    QVERIFY(!QFileInfo::exists(m_file));
}

void TestProgressKeeper::programLoadsQtSqlOnlyWithProgress()
{
    // This test itself links Qt SQL; the program must not.
    QProcess ldd;
    ldd.start(QStringLiteral("ldd"), {QStringLiteral(TORVELIN_EXECUTABLE)});
    QVERIFY(ldd.waitForFinished(30000));
    const QByteArray linked = ldd.readAllStandardOutput();
    QVERIFY(linked.contains("libQt6Widgets"));
    QVERIFY2(!linked.contains("libQt6Sql"), linked.constData());

    // The plugin, from the build folder, opens a kept database.
    m_owned.clear();
    auto *k = new ProgressKeeper(ProgressKeeper::pluginLoader({QStringLiteral(TORVELIN_BUILD_DIR)}), m_file,
                                 [this] { return m_now; });
    m_owned.emplace_back(k);
    QVERIFY(!mappedLibraries().contains("torvelin-store"));
    k->openIfKept();
    QVERIFY(!mappedLibraries().contains("torvelin-store"));
    QVERIFY(k->keep());
    QVERIFY(mappedLibraries().contains("torvelin-store"));
    k->record(answer(1, m_now));
    QCOMPARE(k->answerCount(), 1);
}

QTEST_GUILESS_MAIN(TestProgressKeeper)
#include "tst_progresskeeper.moc"
