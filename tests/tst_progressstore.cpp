// SPDX-License-Identifier: GPL-3.0-or-later
#include "StoreFixture.h"
#include "sqlstore/SqlProgressStore.h"

#include <QDir>
#include <QTimeZone>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>
#include <csignal>

using namespace StoreFixture;

namespace {

// Enough answers for a database of several pages, one of which a test
// overwrites.
void fill(SqlProgressStore &store, int answers)
{
    for (int n = 0; n < answers; ++n) {
        KeptAnswer a = answer(n, morning() + n * 1000);
        a.given = QString(120, QLatin1Char('x'));
        QVERIFY(store.record(a).ok());
    }
}

} // namespace

// The progress database on disk, opened in a folder of each test's own and
// damaged on purpose: nothing kept is ever lost or silently deleted.
class TestProgressStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void keepsEveryAnswerAndEachKanasMemory();
    void nothingWithoutTheFile();
    void upgradesAnEmptyFile();
    void upgradesVersionOneKeepingItsAnswers();
    void damagedFileIsMovedAside_data();
    void damagedFileIsMovedAside();
    void newerFileIsOnlyRead();
    void fullDiskLeavesTheDatabaseValid();
    void unwritableFolderIsSaid();
    void twoCopiesBothKeepEveryAnswer();
    void backsUpOnceADayKeepingSeven();
    void exportsAndImports();
    void refusesABadImport_data();
    void refusesABadImport();
    void forgetsEverything();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_file;
};

void TestProgressStore::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_file = m_dir->filePath(QStringLiteral("data/progress.sqlite"));
}

void TestProgressStore::keepsEveryAnswerAndEachKanasMemory()
{
    const qint64 start = morning();
    std::array<MemoryState, 46> expected[2]{};
    {
        SqlProgressStore store;
        QVERIFY(store.open(m_file, true, start).ok());
        for (int n = 0; n < 60; ++n) {
            // Minutes apart in a run, then days apart.
            const qint64 at = start + (n < 30 ? n * 60000LL : (n - 29) * 3 * DayMs);
            const KeptAnswer a = answer(n, at);
            QVERIFY(store.record(a).ok());
            MemoryState &m = expected[int(a.script)][a.kana];
            m = MemoryModel::answered(m, at, MemoryModel::grade(a.right, a.hinted, std::chrono::milliseconds(a.responseMs)));
        }
        QVERIFY(store.setSetting(QStringLiteral("due-first"), QStringLiteral("1")).ok());
    }
    SqlProgressStore store;
    QVERIFY(store.open(m_file, false, start).ok());
    QCOMPARE(store.answerCount(), 60);
    QCOMPARE(store.memories(DrillScript::Hiragana), expected[0]);
    QCOMPARE(store.memories(DrillScript::Katakana), expected[1]);
    QCOMPARE(store.setting(QStringLiteral("due-first")), QStringLiteral("1"));
    QCOMPARE(ask(m_file, QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));

    const QList<KanaProgress> facts = store.facts(DrillScript::Katakana);
    QCOMPARE(facts.size(), 46);
    const KanaProgress &ka = facts[0]; // katakana kana 0: n = 0 (wrong, hinted)
    QCOMPARE(ka.answers, 1);
    QCOMPARE(ka.right, 0);
    QCOMPARE(ka.averageMs, 700);
    QCOMPARE(ka.bestMs, 0);
    QCOMPARE(ka.takenFor, QList<QString>{QStringLiteral("wrong0")});
    QCOMPARE(ka.lastSeenMs, start);

    const QList<DayTally> days = store.days(start / DayMs, LearnerDays(QTimeZone::utc(), 0).bounds(start / DayMs, 100));
    int answers = 0;
    for (const DayTally &d : days)
        answers += d.answers;
    QCOMPARE(answers, 60);
    QCOMPARE(days.first().day, start / DayMs);
    QCOMPARE(days.first().answers, 30); // the run of the first morning
}

void TestProgressStore::nothingWithoutTheFile()
{
    SqlProgressStore store;
    QCOMPARE(store.open(m_file, false, morning()).code, StoreStatus::NotKept);
    QVERIFY(!store.isOpen());
    QCOMPARE(store.record(answer(1, morning())).code, StoreStatus::NotKept);
    QVERIFY(!QFileInfo::exists(m_file));
    QVERIFY(!QFileInfo::exists(QFileInfo(m_file).path()));
}

void TestProgressStore::upgradesAnEmptyFile()
{
    // Version 0: an empty SQLite file, as a crash right after creating it
    // would leave.
    QDir().mkpath(QFileInfo(m_file).path());
    QFile(m_file).open(QIODevice::WriteOnly);
    SqlProgressStore store;
    QVERIFY(store.open(m_file, false, morning()).ok());
    QVERIFY(store.record(answer(1, morning())).ok());
    store.close();
    QCOMPARE(ask(m_file, QStringLiteral("PRAGMA user_version")).toInt(), SqlProgressStore::SchemaVersion);
    QCOMPARE(ask(m_file, QStringLiteral("PRAGMA application_id")).toInt(), SqlProgressStore::ApplicationId);
    QCOMPARE(ask(m_file, QStringLiteral("SELECT count(*) FROM answers")).toInt(), 1);
}

void TestProgressStore::upgradesVersionOneKeepingItsAnswers()
{
    QDir().mkpath(QFileInfo(m_file).path());
    const QString name = QStringLiteral("version-one");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(m_file);
        QVERIFY(db.open());
        QVERIFY(SqlProgressStore::upgrade(db, 0, 1).ok());
        QSqlQuery query(db);
        QVERIFY(query.exec(QStringLiteral("INSERT INTO answers (at_ms, script, kana, given, right, hinted, response_ms)"
                                          " VALUES (%1, 1, 5, 'ka', 1, 0, 1800), (%1, 1, 5, 'ta', 0, 0, 2400)")
                               .arg(morning())));
        QVERIFY(query.exec(QStringLiteral("INSERT INTO memory VALUES (1, 5, 2.3, 5.1, %1)").arg(morning())));
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    QCOMPARE(ask(m_file, QStringLiteral("PRAGMA user_version")).toInt(), 1);

    SqlProgressStore store;
    QVERIFY(store.open(m_file, false, morning()).ok());
    QVERIFY(!store.isReadOnly());
    const KanaProgress ka = store.facts(DrillScript::Katakana).at(5);
    QCOMPARE(ka.answers, 2);
    QCOMPARE(ka.right, 1);
    QCOMPARE(ka.bestMs, 1800);
    QCOMPARE(ka.takenFor, QList<QString>{QStringLiteral("ta")});
    QCOMPARE(ka.memory.stability, 2.3);
    QVERIFY(store.record(answer(3, morning() + 1000)).ok());
    store.close();
    QCOMPARE(ask(m_file, QStringLiteral("PRAGMA user_version")).toInt(), SqlProgressStore::SchemaVersion);
    // The reads by kana and by day find every column in their indexes.
    QVERIFY(ask(m_file, QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'answers_by_kana'"))
                .toString()
                .contains(QStringLiteral("response_ms, at_ms")));
    QCOMPARE(ask(m_file, QStringLiteral("SELECT count(*) FROM answers")).toInt(), 3);
}

void TestProgressStore::damagedFileIsMovedAside_data()
{
    QTest::addColumn<QString>("damage");
    QTest::newRow("header overwritten") << "header";
    QTest::newRow("a page overwritten") << "page";
    QTest::newRow("truncated") << "truncate";
    QTest::newRow("another program's database") << "foreign";
}

void TestProgressStore::damagedFileIsMovedAside()
{
    QFETCH(QString, damage);
    {
        SqlProgressStore store;
        QVERIFY(store.open(m_file, true, morning()).ok());
        fill(store, 100);
    }
    QVERIFY(!QFileInfo::exists(m_file + QStringLiteral("-wal"))); // checkpointed at close
    if (damage == QLatin1String("foreign")) {
        QFile::remove(m_file);
        QVERIFY(ask(m_file, QStringLiteral("PRAGMA user_version = 3")).isNull());
        ask(m_file, QStringLiteral("CREATE TABLE notes (text)"));
    } else {
        QFile file(m_file);
        QVERIFY(file.open(QIODevice::ReadWrite));
        if (damage == QLatin1String("truncate")) {
            QVERIFY(file.resize(file.size() / 2 + 100));
        } else {
            file.seek(damage == QLatin1String("header") ? 0 : 4096 * 2);
            file.write(QByteArray(4096, '\x5a'));
        }
    }
    const QByteArray damaged = contents(m_file);

    SqlProgressStore store;
    const StoreStatus status = store.open(m_file, false, morning());
    QCOMPARE(status.code, StoreStatus::MovedAside);
    QVERIFY2(QFileInfo(status.detail).fileName().startsWith(QStringLiteral("progress-damaged-2026-03-01")),
             qPrintable(status.detail));
    QCOMPARE(contents(status.detail), damaged);
    // A fresh database in its place, keeping answers again.
    QVERIFY(store.isOpen());
    QCOMPARE(store.answerCount(), 0);
    QVERIFY(store.record(answer(1, morning())).ok());
    // The next start finds the fresh one whole, and moves nothing again.
    store.close();
    QVERIFY(store.open(m_file, false, morning()).ok());
    QCOMPARE(store.answerCount(), 1);
}

void TestProgressStore::newerFileIsOnlyRead()
{
    {
        SqlProgressStore store;
        QVERIFY(store.open(m_file, true, morning()).ok());
        QVERIFY(store.record(answer(1, morning())).ok());
    }
    ask(m_file, QStringLiteral("PRAGMA user_version = 99"));
    const QByteArray before = contents(m_file);
    SqlProgressStore store;
    QCOMPARE(store.open(m_file, false, morning()).code, StoreStatus::NewerVersion);
    QVERIFY(store.isReadOnly());
    QCOMPARE(store.answerCount(), 1);
    QCOMPARE(store.record(answer(2, morning())).code, StoreStatus::NewerVersion);
    QCOMPARE(store.setSetting(QStringLiteral("due-first"), QStringLiteral("1")).code, StoreStatus::NewerVersion);
    store.close();
    QCOMPARE(contents(m_file), before);
}

void TestProgressStore::fullDiskLeavesTheDatabaseValid()
{
    SqlProgressStore store;
    QVERIFY(store.open(m_file, true, morning()).ok());
    // A file-size limit stands for a full disk: writes past it fail, as they
    // would with no room left (and the signal it raises is ignored, as the
    // program's would be by SQLite's own checks of the write).
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit limit = old;
    limit.rlim_cur = 96 * 1024;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &limit), 0);
    int kept = 0;
    StoreStatus status;
    for (int n = 0; n < 5000 && status.ok(); ++n) {
        KeptAnswer a = answer(n, morning() + n);
        a.given = QString(200, QLatin1Char('x')); // fills the room sooner
        status = store.record(a);
        kept += status.ok();
    }
    setrlimit(RLIMIT_FSIZE, &old);
    QCOMPARE(status.code, StoreStatus::CannotWrite);
    QVERIFY(kept > 0);
    store.close();
    QCOMPARE(ask(m_file, QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
    QCOMPARE(ask(m_file, QStringLiteral("SELECT count(*) FROM answers")).toInt(), kept);
}

void TestProgressStore::unwritableFolderIsSaid()
{
    // The data folder's place taken by a file: nothing can be made there,
    // whoever runs the test (root writes to read-only folders).
    QVERIFY(QFile(m_dir->filePath(QStringLiteral("data"))).open(QIODevice::WriteOnly));
    SqlProgressStore store;
    QCOMPARE(store.open(m_file, true, morning()).code, StoreStatus::CannotWrite);
    QVERIFY(!store.isOpen());
}

void TestProgressStore::twoCopiesBothKeepEveryAnswer()
{
    SqlProgressStore first, second;
    QVERIFY(first.open(m_file, true, morning()).ok());
    QVERIFY(second.open(m_file, false, morning()).ok());
    // Both answer the same kana in turn: each reads the other's memory
    // inside its own transaction, so no update is lost.
    MemoryState expected;
    for (int n = 0; n < 20; ++n) {
        KeptAnswer a = answer(1, morning() + n * DayMs);
        QVERIFY((n % 2 ? second : first).record(a).ok());
        expected = MemoryModel::answered(expected, a.atMs, MemoryModel::grade(a.right, a.hinted, std::chrono::milliseconds(a.responseMs)));
    }
    QCOMPARE(first.answerCount(), 20);
    QCOMPARE(second.memories(answer(1, 0).script)[answer(1, 0).kana], expected);
}

void TestProgressStore::backsUpOnceADayKeepingSeven()
{
    SqlProgressStore store;
    QVERIFY(store.open(m_file, true, morning()).ok());
    for (int day = 0; day < 10; ++day) {
        QVERIFY(store.record(answer(day, morning() + day * DayMs)).ok());
        QVERIFY(store.backUpDaily(morning() + day * DayMs).ok());
        QVERIFY(store.backUpDaily(morning() + day * DayMs + 3600000).ok()); // once a day
    }
    const QStringList kept = SqlProgressStore::backups(m_file);
    QCOMPARE(kept.size(), SqlProgressStore::BackupsKept);
    QCOMPARE(kept.first(), QStringLiteral("progress-2026-03-10.sqlite"));
    QCOMPARE(kept.last(), QStringLiteral("progress-2026-03-04.sqlite"));
    const QDir folder(SqlProgressStore::backupFolder(m_file));
    QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden).size(), kept.size()); // no part left over
    QCOMPARE(ask(folder.filePath(kept.first()), QStringLiteral("SELECT count(*) FROM answers")).toInt(), 10);
}

void TestProgressStore::exportsAndImports()
{
    SqlProgressStore store;
    QVERIFY(store.open(m_file, true, morning()).ok());
    for (int n = 0; n < 5; ++n)
        QVERIFY(store.record(answer(n, morning() + n)).ok());
    const QString exported = m_dir->filePath(QStringLiteral("my progress.sqlite"));
    QVERIFY(store.exportTo(exported).ok());
    QVERIFY(store.exportTo(exported).ok()); // over an earlier export
    for (int n = 5; n < 9; ++n)
        QVERIFY(store.record(answer(n, morning() + n)).ok());

    QVERIFY(store.checkImport(exported).ok());
    QVERIFY(store.importFrom(exported, morning()).ok());
    QVERIFY(store.isOpen());
    QCOMPARE(store.answerCount(), 5);
    QVERIFY(store.record(answer(9, morning() + 9)).ok());
    // The progress replaced is a backup, whole.
    const QStringList kept = SqlProgressStore::backups(m_file);
    QVERIFY(kept.contains(QStringLiteral("progress-2026-03-01-before-import.sqlite")));
    QCOMPARE(ask(QDir(SqlProgressStore::backupFolder(m_file)).filePath(QStringLiteral("progress-2026-03-01-before-import.sqlite")),
                 QStringLiteral("SELECT count(*) FROM answers")).toInt(), 9);
}

void TestProgressStore::refusesABadImport_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("code");
    QTest::newRow("a text file") << "text" << int(StoreStatus::NotProgressFile);
    QTest::newRow("another program's database") << "foreign" << int(StoreStatus::NotProgressFile);
    QTest::newRow("a damaged progress file") << "damaged" << int(StoreStatus::DamagedFile);
    QTest::newRow("a newer program's file") << "newer" << int(StoreStatus::NewerFile);
    QTest::newRow("no file") << "missing" << int(StoreStatus::NotProgressFile);
}

void TestProgressStore::refusesABadImport()
{
    QFETCH(QString, kind);
    QFETCH(int, code);
    const QString other = m_dir->filePath(QStringLiteral("other.sqlite"));
    if (kind == QLatin1String("text")) {
        QFile f(other);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("ka ki ku ke ko\n");
    } else if (kind == QLatin1String("foreign")) {
        ask(other, QStringLiteral("CREATE TABLE answers (x)"));
    } else if (kind != QLatin1String("missing")) {
        SqlProgressStore source;
        QVERIFY(source.open(m_dir->filePath(QStringLiteral("source.sqlite")), true, morning()).ok());
        fill(source, 100);
        QVERIFY(source.exportTo(other).ok());
        if (kind == QLatin1String("newer")) {
            ask(other, QStringLiteral("PRAGMA user_version = 99"));
        } else {
            QFile f(other);
            QVERIFY(f.open(QIODevice::ReadWrite));
            f.seek(4096 * 2);
            f.write(QByteArray(4096, '\x5a'));
        }
    }
    SqlProgressStore store;
    QVERIFY(store.open(m_file, true, morning()).ok());
    QVERIFY(store.record(answer(1, morning())).ok());
    QCOMPARE(int(store.checkImport(other).code), code);
    QCOMPARE(int(store.importFrom(other, morning()).code), code);
    QCOMPARE(store.answerCount(), 1);
    QVERIFY(SqlProgressStore::backups(m_file).filter(QStringLiteral("before-import")).isEmpty());
}

void TestProgressStore::forgetsEverything()
{
    SqlProgressStore store;
    QVERIFY(store.open(m_file, true, morning()).ok());
    QVERIFY(store.record(answer(1, morning())).ok());
    QVERIFY(store.backUpDaily(morning()).ok());
    QVERIFY(QFileInfo::exists(m_file + QStringLiteral("-wal")));
    QVERIFY(store.forget().ok());
    QVERIFY(!store.isOpen());
    const QDir folder(QFileInfo(m_file).path());
    QCOMPARE(folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

QTEST_GUILESS_MAIN(TestProgressStore)
#include "tst_progressstore.moc"
