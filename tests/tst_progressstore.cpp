// SPDX-License-Identifier: GPL-3.0-or-later
#include "StoreFixture.h"
#include "sqlstore/SqlProgressStore.h"

#include <QDir>
#include <QProcess>
#include <QSqlError>
#include <QSqlRecord>
#include <QTimeZone>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>
#include <csignal>
#include <functional>

using namespace StoreFixture;

namespace {

// Enough answers for a database of several pages, one of which a test
// overwrites.
void fill(SqlProgressStore &store, int answers)
{
    // QVERIFY leaves the function it stands in, so a failed record ends this loop but not the test
    // that called it; the test is still marked as failed.
    for (int n = 0; n < answers; ++n) {
        // One second apart, so no two answers share a time.
        KeptAnswer a = answer(n, morning() + n * 1000);
        // The long text is what makes the table span pages: 100 answers hold at least 12,000 bytes
        // of it, more than two pages of 4096, so there is a second leaf to overwrite and others
        // left to recover from.
        a.given = QString(120, QLatin1Char('x'));
        QVERIFY(store.record(a).ok());
    }
}

// Statements run on a database file from outside the store, as another
// program (or a hostile file's maker) would.
bool alter(const QString &file, const QStringList &statements)
{
    bool ok = true;
    // A connection name of its own keeps this apart from the connections the store opens in the
    // same process.
    const QString name = QStringLiteral("test-alter");
    {
        // The inner block ends the lives of db and query before removeDatabase runs. Qt wants no
        // connection or query object left in use at that point, and warns if there is one.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        ok = db.open();
        QSqlQuery query(db);
        for (const QString &sql : statements) {
            // The first failure stops the rest: ok stays false, so later statements are skipped,
            // as all of them are when the database could not be opened.
            if (ok && !query.exec(sql)) {
                qWarning("%s: %s", qPrintable(sql), qPrintable(query.lastError().text()));
                ok = false;
            }
        }
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

// The number of a page of the file that holds rows of the answers table
// (a leaf of a table's tree: the first byte 0x0d), past the first `skip`.
int answersPage(const QByteArray &file, int skip)
{
    // The same 4096 is used wherever a test seeks to a page. If the database were made with
    // another page size, these offsets would point into the middle of pages.
    constexpr int PageSize = 4096;
    // SQLite numbers pages from 1, and page 1 begins with the database header instead of a page
    // type, so the search starts at 2. Page n begins at byte (n - 1) * 4096, page 2 at 4096. The
    // bound admits whole pages only.
    for (int page = 2; page * PageSize <= file.size(); ++page) {
        // The count in skip goes down only at a page whose first byte matches, because && stops
        // before it otherwise. With skip = 1 the first match is passed over and the second is
        // returned.
        if (file.at((page - 1) * PageSize) == '\x0d' && skip-- == 0)
            return page;
    }
    // No page has the number 0, so callers check for a result above 0 before they seek.
    return 0;
}

// A file of an earlier version of the schema, its rows put in by `fill`
// through a connection of its own.
void olderFile(const QString &file, int version, const std::function<void(QSqlQuery &)> &fill)
{
    // SQLite creates a missing file but not a missing folder, and the data folder does not exist
    // yet when a test starts.
    QDir().mkpath(QFileInfo(file).path());
    const QString name = QStringLiteral("older-version");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        QVERIFY(db.open());
        // Runs the store's own upgrade steps from nothing up to the wanted version and stops
        // there, so the old schema need not be written out again in the tests.
        QVERIFY(SqlProgressStore::upgrade(db, 0, version).ok());
        QSqlQuery query(db);
        // A QVERIFY that fails in the callback returns from the callback alone, and one that fails
        // here returns from this helper alone. Callers therefore look at
        // QTest::currentTestFailed() before they go on.
        fill(query);
    }
    QSqlDatabase::removeDatabase(name);
}

// Each kana's figures, the answers it was taken for and each minute's
// tally, worked out from every answer of `file` (`fromAnswers`) or read
// from the running totals kept beside them, one line a row in the same
// order.
QStringList figures(const QString &file, bool fromAnswers)
{
    QStringList lines;
    const QString name = QStringLiteral("test-figures");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        if (!db.open())
            return {QStringLiteral("cannot open")};
        QSqlQuery query(db);
        // The two forms must give the same columns in the same order. Only right answers count for
        // the best time: min() passes over the NULLs that the CASE gives for wrong ones, and a
        // kana with no right answer has NULL there, not 0.
        const QString kana = fromAnswers
            ? QStringLiteral("SELECT script, kana, count(*), total(right), total(response_ms),"
                             " min(CASE WHEN right THEN response_ms END), max(at_ms)"
                             " FROM answers GROUP BY script, kana ORDER BY script, kana")
            : QStringLiteral("SELECT script, kana, answers, right, response_ms, best_ms, last_ms"
                             " FROM kana_totals ORDER BY script, kana");
        // Ties are broken by the earliest answer, min(id) on one side and first_id on the other.
        // Without that, two mistakes made equally often could come in either order and the lists
        // would differ by chance.
        const QString taken = fromAnswers
            ? QStringLiteral("SELECT script, kana, given FROM answers WHERE NOT right"
                             " GROUP BY script, kana, given ORDER BY script, kana, count(*) DESC, min(id)")
            : QStringLiteral("SELECT script, kana, given FROM taken_for ORDER BY script, kana, answers DESC, first_id");
        // Integer division puts a time into its minute: 119,999 ms falls in minute 1 and 120,000
        // ms in minute 2.
        const QString minutes = fromAnswers
            ? QStringLiteral("SELECT at_ms / 60000, count(*), total(right) FROM answers GROUP BY at_ms / 60000"
                             " ORDER BY 1")
            : QStringLiteral("SELECT minute, answers, right FROM minute_totals ORDER BY minute");
        for (const QString &sql : {kana, taken, minutes}) {
            if (!query.exec(sql)) {
                // A failed query leaves its error text as a line of the result, so a missing table
                // shows up in the comparison and does not pass as a table without rows.
                lines.append(query.lastError().text());
                continue;
            }
            while (query.next()) {
                QStringList row;
                // total() gives a floating-point number where the kept totals may be integers;
                // going through double prints both alike, 3.0 and 3 as "3". NULL becomes a dash,
                // so it can't be mistaken for zero.
                for (int column = 0; column < query.record().count(); ++column)
                    row.append(query.value(column).isNull() ? QStringLiteral("-")
                                                            : QString::number(query.value(column).toDouble()));
                lines.append(row.join(QLatin1Char(' ')));
            }
        }
    }
    QSqlDatabase::removeDatabase(name);
    return lines;
}

// Another running copy of the store, in a process of its own: one command
// a line, one answer a line (tests/progresscopy.cpp).
class OtherCopy
{
public:
    OtherCopy()
    {
        m_process.start(QStringLiteral(PROGRESS_COPY), {});
        m_process.waitForStarted();
    }
    int ask(const QString &line)
    {
        // The newline ends the command. Only one command is under way at a time, since each call
        // waits for its answer line before returning.
        m_process.write((line + QLatin1Char('\n')).toUtf8());
        // Output may arrive in pieces, so this waits until a whole line is there. It gives up when
        // 30 seconds bring nothing new or the process has ended.
        while (!m_process.canReadLine() && m_process.waitForReadyRead(30000)) {
        }
        return m_process.readLine().trimmed().toInt();
    }
    int record(int n, qint64 atMs) { return ask(QStringLiteral("record %1 %2").arg(n).arg(atMs)); }
    // Ends it as the program ends: closed, with nothing unexpected said.
    void quit()
    {
        // Closing its input is what tells the other copy to finish; without it waitForFinished
        // would wait out its 30 seconds.
        m_process.closeWriteChannel();
        QVERIFY(m_process.waitForFinished(30000));
        QCOMPARE(m_process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(m_process.exitCode(), 0);
        // Anything on standard error counts as a failure, warnings included, even when the exit
        // code is 0.
        QCOMPARE(m_process.readAllStandardError(), QByteArray());
    }

private:
    // The process belongs to this object: QProcess kills it on destruction if a test failed before
    // reaching quit().
    QProcess m_process;
};

} // namespace

// The progress database on disk, opened in a folder of each test's own and
// damaged on purpose: nothing kept is ever lost or silently deleted.
class TestProgressStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs init before each test function, and before each row of those that have a
    // matching _data function, so rows share no files through m_dir.
    void init();
    void keepsEveryAnswerAndEachKanasMemory();
    void nothingWithoutTheFile();
    void upgradesAnEmptyFile();
    void upgradesKeepingItsAnswers_data();
    void upgradesKeepingItsAnswers();
    void totalsAgreeWithTheAnswers_data();
    void totalsAgreeWithTheAnswers();
    void ungradedAnswerLeavesTheMemory();
    void damagedFileIsMovedAside_data();
    void damagedFileIsMovedAside();
    void foreignFileIsMovedAside_data();
    void foreignFileIsMovedAside();
    void newerFileIsOnlyRead();
    void fullDiskLeavesTheDatabaseValid();
    void unwritableFolderIsSaid();
    void twoCopiesBothKeepEveryAnswer();
    void backsUpOnceADayKeepingSeven();
    void exportsAndImports();
    void refusesABadImport_data();
    void refusesABadImport();
    void importsOnlyAnswersThatMakeSense_data();
    void importsOnlyAnswersThatMakeSense();
    void importsTheLiveFileWithItsLog();
    void exportRefusesTheProgramsOwnFiles_data();
    void exportRefusesTheProgramsOwnFiles();
    void backupBeforeImportIsKeptApart();
    void forgetsEverything();
    void twoProcessesLoseNoAcknowledgedAnswer_data();
    void twoProcessesLoseNoAcknowledgedAnswer();

private:
    // Replaced by init for each run; letting go of the old object deletes its folder with
    // everything in it.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_file;
};

void TestProgressStore::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // The data folder is named here but not made. The store has to make it when it opens with the
    // create flag, and a test that puts a file there by hand has to call mkpath first.
    m_file = m_dir->filePath(QStringLiteral("data/progress.sqlite"));
}

void TestProgressStore::keepsEveryAnswerAndEachKanasMemory()
{
    const qint64 start = morning();
    // Indexed by script, then by kana. The braces start every entry in the default state, which is
    // also what the store must report for a kana with no answers.
    std::array<MemoryState, 46> expected[2]{};
    {
        SqlProgressStore store;
        QVERIFY(store.open(m_file, true, start).ok());
        for (int n = 0; n < 60; ++n) {
            // Minutes apart in a run, then days apart.
            const qint64 at = start + (n < 30 ? n * 60000LL : (n - 29) * 3 * DayMs);
            // The run covers minutes 0 to 29 of the first day. From n = 30 the answers are three
            // days apart: n = 30 falls on day 3 and n = 59 on day 90, so the 100 days asked for
            // further down hold all of them.
            const KeptAnswer a = answer(n, at);
            QVERIFY(store.record(a).ok());
            MemoryState &m = expected[int(a.script)][a.kana];
            // The expected memory is built beside the store with the same model, each step
            // starting from the result of the one before. An answer lost, repeated or taken out of
            // order would leave the two apart.
            m = MemoryModel::answered(m, at, MemoryModel::grade(a.right, a.hinted, std::chrono::milliseconds(a.responseMs)));
        }
        QVERIFY(store.setSetting(QStringLiteral("due-first"), QStringLiteral("1")).ok());
    }
    // The first store went out of scope with its block, so all that this one reports was read back
    // from the disk. It opens without leave to create, which succeeds because the file exists.
    SqlProgressStore store;
    QVERIFY(store.open(m_file, false, start).ok());
    QCOMPARE(store.answerCount(), 60);
    QCOMPARE(store.memories(DrillScript::Hiragana), expected[0]);
    QCOMPARE(store.memories(DrillScript::Katakana), expected[1]);
    QCOMPARE(store.setting(QStringLiteral("due-first")), QStringLiteral("1"));
    // The journal mode is kept in the file itself, so a separate connection can see it too.
    QCOMPARE(ask(m_file, QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));

    const QList<KanaProgress> facts = store.facts(DrillScript::Katakana);
    QCOMPARE(facts.size(), 46);
    const KanaProgress &ka = facts[0]; // katakana kana 0: n = 0 (wrong, hinted)
    QCOMPARE(ka.answers, 1);
    QCOMPARE(ka.right, 0);
    QCOMPARE(ka.averageMs, 700);
    // The kana's one answer was wrong. Its 700 ms count towards the average, but the best time
    // takes right answers only and stays 0.
    QCOMPARE(ka.bestMs, 0);
    QCOMPARE(ka.takenFor, QList<QString>{QStringLiteral("wrong0")});
    QCOMPARE(ka.lastSeenMs, start);

    // Dividing by DayMs gives a day number in UTC, so the bounds are asked for in UTC with no
    // shift. In another zone the first day's tally could be split differently.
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
    // False as the second argument means open only what is already there. A learner who never
    // chose to keep progress gets NotKept, and neither the file nor its folder may appear.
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
    // Opening for writing creates a file of zero bytes, and the temporary QFile closes it again at
    // the end of the statement.
    QFile(m_file).open(QIODevice::WriteOnly);
    SqlProgressStore store;
    // No leave to create is needed: the file exists, and the store brings it from version 0 to the
    // current schema as it would any older one.
    QVERIFY(store.open(m_file, false, morning()).ok());
    QVERIFY(store.record(answer(1, morning())).ok());
    store.close();
    QCOMPARE(ask(m_file, QStringLiteral("PRAGMA user_version")).toInt(), SqlProgressStore::SchemaVersion);
    QCOMPARE(ask(m_file, QStringLiteral("PRAGMA application_id")).toInt(), SqlProgressStore::ApplicationId);
    QCOMPARE(ask(m_file, QStringLiteral("SELECT count(*) FROM answers")).toInt(), 1);
}

void TestProgressStore::upgradesKeepingItsAnswers_data()
{
    QTest::addColumn<int>("version");
    QTest::newRow("version 1") << 1;
    QTest::newRow("version 2") << 2;
    QTest::newRow("version 3") << 3;
}

void TestProgressStore::upgradesKeepingItsAnswers()
{
    QFETCH(int, version);
    // The columns are named and graded is left out, so that one statement serves every older
    // version. The two answers are to the same kana, one right in 1800 ms and one wrong, taken for
    // 'ta'.
    olderFile(m_file, version, [](QSqlQuery &query) {
        QVERIFY(query.exec(QStringLiteral("INSERT INTO answers (at_ms, script, kana, given, right, hinted, response_ms)"
                                          " VALUES (%1, 1, 5, 'ka', 1, 0, 1800), (%1, 1, 5, 'ta', 0, 0, 2400)")
                               .arg(morning())));
        QVERIFY(query.exec(QStringLiteral("INSERT INTO memory VALUES (1, 5, 2.3, 5.1, %1)").arg(morning())));
    });
    // A failure inside olderFile or its callback returned only from there; this stops the test
    // before it works on a half-made file.
    QVERIFY(!QTest::currentTestFailed());
    // Shows that the file really is of the old version before the store touches it. Otherwise the
    // upgrade below could pass without having run.
    QCOMPARE(ask(m_file, QStringLiteral("PRAGMA user_version")).toInt(), version);

    SqlProgressStore store;
    QVERIFY(store.open(m_file, false, morning()).ok());
    QVERIFY(!store.isReadOnly());
    const KanaProgress ka = store.facts(DrillScript::Katakana).at(5);
    QCOMPARE(ka.answers, 2);
    QCOMPARE(ka.right, 1);
    QCOMPARE(ka.bestMs, 1800);
    QCOMPARE(ka.takenFor, QList<QString>{QStringLiteral("ta")});
    // The memory row must come through the upgrade as it was stored, 2.3 included. An import, in
    // contrast, works memories out again from the answers.
    QCOMPARE(ka.memory.stability, 2.3);
    QVERIFY(store.record(answer(3, morning() + 1000)).ok());
    store.close();
    QCOMPARE(ask(m_file, QStringLiteral("PRAGMA user_version")).toInt(), SqlProgressStore::SchemaVersion);
    // The reads by kana and by day find every column in their indexes.
    QVERIFY(ask(m_file, QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'answers_by_kana'"))
                .toString()
                .contains(QStringLiteral("response_ms, at_ms")));
    // Two answers from the old file and the one recorded after the upgrade. All three must also
    // carry graded = 1, though the old rows were put in without it.
    QCOMPARE(ask(m_file, QStringLiteral("SELECT count(*) FROM answers")).toInt(), 3);
    // Every answer kept before answers were graded was a review.
    QCOMPARE(ask(m_file, QStringLiteral("SELECT count(*) FROM answers WHERE graded = 1")).toInt(), 3);
}

void TestProgressStore::totalsAgreeWithTheAnswers_data()
{
    // How the answers came into the file: kept one by one, kept by an
    // earlier version of the schema, imported, or carried out of a damaged
    // file.
    QTest::addColumn<QString>("way");
    QTest::addColumn<int>("version");
    QTest::newRow("recorded") << QStringLiteral("record") << 0;
    // The rows follow SchemaVersion, so raising it adds the upgrade from the version before
    // without a change here. The other ways have no use for the version and pass 0.
    for (int version = 1; version < SqlProgressStore::SchemaVersion; ++version)
        QTest::addRow("upgraded from version %d", version) << QStringLiteral("upgrade") << version;
    QTest::newRow("imported") << QStringLiteral("import") << 0;
    QTest::newRow("recovered") << QStringLiteral("recover") << 0;
}

void TestProgressStore::totalsAgreeWithTheAnswers()
{
    QFETCH(QString, way);
    QFETCH(int, version);
    // Answers at times out of order, so that the latest is not the last kept.
    auto at = [](int n) { return morning() + ((n * 37) % 101) * 60000LL; };
    // With at(), n = 1 lands on minute 37, n = 2 on 74 and n = 3 on 10. The 600 answers go round
    // 101 different minutes, about six to each, so the minute tallies have something to add up.
    if (way == QLatin1String("upgrade")) {
        olderFile(m_file, version, [&at](QSqlQuery &query) {
            query.prepare(QStringLiteral("INSERT INTO answers (at_ms, script, kana, given, right, hinted, response_ms)"
                                         " VALUES (?, ?, ?, ?, ?, ?, ?)"));
            for (int n = 0; n < 600; ++n) {
                const KeptAnswer a = answer(n, at(n));
                // The values are bound by position and must keep the order of the columns in the
                // INSERT above.
                for (const QVariant &value : {QVariant(a.atMs), QVariant(int(a.script)), QVariant(a.kana),
                                              QVariant(a.given), QVariant(int(a.right)), QVariant(int(a.hinted)),
                                              QVariant(a.responseMs)})
                    query.addBindValue(value);
                QVERIFY(query.exec());
            }
        });
        QVERIFY(!QTest::currentTestFailed());
    } else {
        // The block closes the store before the file is damaged or imported into, so that the
        // answers are in the database file and no longer in its log.
        SqlProgressStore store;
        QVERIFY(store.open(m_file, true, morning()).ok());
        for (int n = 0; n < 600; ++n)
            QVERIFY(store.record(answer(n, at(n))).ok());
    }
    if (way == QLatin1String("import")) {
        // Another file's answers take the place of some kept before.
        const QString other = m_dir->filePath(QStringLiteral("other/progress.sqlite"));
        {
            SqlProgressStore store;
            QVERIFY(store.open(other, true, morning()).ok());
            for (int n = 300; n < 450; ++n)
                QVERIFY(store.record(answer(n, at(n))).ok());
        }
        SqlProgressStore store;
        QVERIFY(store.open(m_file, false, morning()).ok());
        QVERIFY(store.importFrom(other, morning()).ok());
        // Answers 300 to 449 make 150. An import replaces what was kept: a merge would give 750
        // here.
        QCOMPARE(store.answerCount(), 150);
    }
    if (way == QLatin1String("recover")) {
        QFile file(m_file);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // Passes over the first leaf and takes the second, so that readable answers remain on
        // other pages.
        const int page = answersPage(file.readAll(), 1);
        QVERIFY(page > 0);
        // readAll left the position at the end of the file; without the seek the filler would be
        // appended and damage nothing.
        file.seek((page - 1) * 4096LL);
        file.write(QByteArray(4096, '\x5a'));
    }

    // Opened (upgraded or carried over), and an answer more on top.
    SqlProgressStore store;
    const StoreStatus status = store.open(m_file, false, morning());
    // Recovery reports a status other than Ok even when it succeeds, so for that way an open store
    // is enough. For the others the status itself must be Ok.
    QVERIFY2(status.ok() || (way == QLatin1String("recover") && store.isOpen()), qPrintable(status.detail));
    QVERIFY(store.answerCount() > 0);
    // Minute 500 is later than any that at() gives (100 at most), so this answer must become the
    // kana's last seen time.
    QVERIFY(store.record(answer(1, morning() + 500 * 60000LL)).ok());
    const KanaProgress latest = store.facts(DrillScript::Hiragana).at(answer(1, 0).kana);
    QCOMPARE(latest.lastSeenMs, morning() + 500 * 60000LL);
    store.close();

    const QStringList expected = figures(m_file, true);
    // Makes sure there is something to compare: two empty lists, or two lists of a few error
    // lines, would not get past this.
    QVERIFY(expected.size() > 46);
    QCOMPARE(figures(m_file, false), expected);
}

void TestProgressStore::ungradedAnswerLeavesTheMemory()
{
    SqlProgressStore store;
    QVERIFY(store.open(m_file, true, morning()).ok());
    const KeptAnswer first = answer(1, morning());
    QVERIFY(store.record(first).ok());
    const std::array<MemoryState, KanaCount> memory = store.memories(first.script);
    // The same n gives the same script and kana as the first answer; only the time, the outcome
    // and the graded flag differ.
    KeptAnswer again = answer(1, morning() + 2000); // the same kana, clicked wrong on the same showing
    again.right = false;
    again.given = QStringLiteral("ne");
    again.graded = false;
    QVERIFY(store.record(again).ok());
    QCOMPARE(store.memories(first.script), memory);
    const KanaProgress kana = store.facts(first.script).at(first.kana);
    // The ungraded answer still counts in the figures and in what the kana was taken for. The
    // memory is the one thing it leaves alone.
    QCOMPARE(kana.answers, 2);
    QCOMPARE(kana.takenFor, QList<QString>{QStringLiteral("ne")});
    // An import works the memory out again the same way.
    const QString exported = m_dir->filePath(QStringLiteral("exported.sqlite"));
    QVERIFY(store.exportTo(exported).ok());
    // The import replays the exported answers to rebuild the memory. If graded were lost on the
    // way, the second answer would change it and the comparison below would fail.
    QVERIFY(store.importFrom(exported, morning() + DayMs).ok());
    QCOMPARE(store.answerCount(), 2);
    QCOMPARE(store.memories(first.script), memory);
}

void TestProgressStore::damagedFileIsMovedAside_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("fewest"); // answers still kept after it
    QTest::addColumn<int>("most");
    QTest::newRow("header overwritten") << "header" << int(StoreStatus::MovedAside) << 0 << 0;
    // The bounds allow for a page holding more or fewer rows: at least one answer must be lost,
    // and at least 60 of the 100 saved. An overwritten index costs none, since the table still has
    // every row.
    QTest::newRow("a page of answers overwritten") << "table" << int(StoreStatus::Recovered) << 60 << 99;
    QTest::newRow("an index overwritten") << "index" << int(StoreStatus::Recovered) << 100 << 100;
    QTest::newRow("truncated to half") << "truncate" << int(StoreStatus::MovedAside) << 0 << 0; // every page of answers lost
    QTest::newRow("its last page cut off") << "cut" << int(StoreStatus::Recovered) << 50 << 99;
}

void TestProgressStore::damagedFileIsMovedAside()
{
    QFETCH(QString, damage);
    QFETCH(int, code);
    QFETCH(int, fewest);
    QFETCH(int, most);
    {
        SqlProgressStore store;
        QVERIFY(store.open(m_file, true, morning()).ok());
        fill(store, 100);
    }
    // With the log gone, everything is in the main file. Were a log still there, SQLite could read
    // good pages from it and hide the damage.
    QVERIFY(!QFileInfo::exists(m_file + QStringLiteral("-wal"))); // checkpointed at close
    // Asked while the file is still sound; after the damage the schema might not be readable any
    // more.
    const int indexPage = ask(m_file, QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = 'answers_by_time'")).toInt();
    {
        QFile file(m_file);
        QVERIFY(file.open(QIODevice::ReadWrite));
        const QByteArray whole = file.readAll();
        if (damage == QLatin1String("truncate") || damage == QLatin1String("cut")) {
            // Cutting one page of 4096 leaves a whole number of pages. Half the size plus 100
            // bytes ends inside a page, since half of a multiple of 4096 is a multiple of 2048.
            QVERIFY(file.resize(damage == QLatin1String("cut") ? file.size() - 4096 : file.size() / 2 + 100));
        } else {
            // Page 1 holds the file header and the start of the schema, so with it gone nothing
            // can be recovered, while a leaf or an index page costs only what it held.
            const int page = damage == QLatin1String("header") ? 1
                : damage == QLatin1String("index")             ? indexPage
                                                               : answersPage(whole, 1);
            QVERIFY(page > 0);
            file.seek((page - 1) * 4096LL);
            file.write(QByteArray(4096, '\x5a'));
        }
    }
    // Taken before the store sees the file, to show below that the copy set aside is the damaged
    // file byte for byte.
    const QByteArray damaged = contents(m_file);

    SqlProgressStore store;
    const StoreStatus status = store.open(m_file, false, morning());
    QCOMPARE(int(status.code), code);
    // The status detail carries the path of the file set aside. The date in its name comes from
    // the time passed to open, not from the system clock, which is why the test can spell it out.
    QVERIFY2(QFileInfo(status.detail).fileName().startsWith(QStringLiteral("progress-damaged-2026-03-01")),
             qPrintable(status.detail));
    QCOMPARE(contents(status.detail), damaged);
    // Every answer that could be read, in a sound database in its place,
    // keeping answers again.
    QVERIFY(store.isOpen());
    const int kept = store.answerCount();
    QVERIFY2(kept >= fewest && kept <= most, qPrintable(QString::number(kept)));
    QVERIFY(store.record(answer(1, morning())).ok());
    // The next start finds it whole, and moves nothing again.
    store.close();
    // Ok this time: the rebuilt file is an ordinary database, so the damage is reported once and
    // no second file is set aside.
    QVERIFY(store.open(m_file, false, morning()).ok());
    QCOMPARE(store.answerCount(), kept + 1);
    QCOMPARE(ask(m_file, QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
}

void TestProgressStore::foreignFileIsMovedAside_data()
{
    QTest::addColumn<QStringList>("made");
    // Each row is a valid SQLite file that differs in one way: a table of the right name with
    // other columns, a version number within this program's own range, or another application id.
    // No single sign is enough to claim a file.
    QTest::newRow("another program's answers") << QStringList{QStringLiteral("CREATE TABLE answers (x)")};
    QTest::newRow("another program's numbered database")
        << QStringList{QStringLiteral("PRAGMA user_version = 3"), QStringLiteral("CREATE TABLE notes (text)")};
    QTest::newRow("another program's mark") << QStringList{QStringLiteral("PRAGMA application_id = 7")};
}

void TestProgressStore::foreignFileIsMovedAside()
{
    QFETCH(QStringList, made);
    QDir().mkpath(QFileInfo(m_file).path());
    QVERIFY(alter(m_file, made));
    const QByteArray before = contents(m_file);
    SqlProgressStore store;
    const StoreStatus status = store.open(m_file, false, morning());
    QCOMPARE(status.code, StoreStatus::ForeignFile);
    QVERIFY2(QFileInfo(status.detail).fileName().startsWith(QStringLiteral("progress-foreign-2026-03-01")),
             qPrintable(status.detail));
    QCOMPARE(contents(status.detail), before);
    // The foreign file's place is taken by a new database that keeps answers at once; the count of
    // 1 shows that nothing was carried over from the foreign one.
    QVERIFY(store.record(answer(1, morning())).ok());
    QCOMPARE(store.answerCount(), 1);
}

void TestProgressStore::newerFileIsOnlyRead()
{
    {
        SqlProgressStore store;
        QVERIFY(store.open(m_file, true, morning()).ok());
        QVERIFY(store.record(answer(1, morning())).ok());
    }
    // A plain connection raises the version number without touching the schema, so the answers
    // stay readable to this program while the file claims to be from a later one.
    ask(m_file, QStringLiteral("PRAGMA user_version = 99"));
    const QByteArray before = contents(m_file);
    SqlProgressStore store;
    QCOMPARE(store.open(m_file, false, morning()).code, StoreStatus::NewerVersion);
    QVERIFY(store.isReadOnly());
    QCOMPARE(store.answerCount(), 1);
    // Reading works, but each write is refused with the same status that open gave. The comparison
    // at the end shows that opening, reading and closing changed no byte either.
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
    // Only the soft limit is lowered and the hard one stays, so the process may raise it again
    // afterwards without special rights.
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit limit = old;
    // 96 kB is 24 pages of 4096. The loop could write 5000 answers of 200 characters, a million
    // bytes, so it must end by a failed write and not by running out of answers.
    limit.rlim_cur = 96 * 1024;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &limit), 0);
    int kept = 0;
    StoreStatus status;
    for (int n = 0; n < 5000 && status.ok(); ++n) {
        KeptAnswer a = answer(n, morning() + n);
        a.given = QString(200, QLatin1Char('x')); // fills the room sooner
        status = store.record(a);
        // Adds 1 for a kept answer and 0 for the one that failed, which makes kept the number of
        // answers the store acknowledged.
        kept += status.ok();
    }
    // The limit holds for the whole process, so it is lifted before any check that could leave the
    // function, and before close() writes the log back into the file.
    setrlimit(RLIMIT_FSIZE, &old);
    QCOMPARE(status.code, StoreStatus::CannotWrite);
    QVERIFY(kept > 0);
    store.close();
    QCOMPARE(ask(m_file, QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
    // Exactly the acknowledged answers: none of them lost, and the refused one not half there.
    QCOMPARE(ask(m_file, QStringLiteral("SELECT count(*) FROM answers")).toInt(), kept);
}

void TestProgressStore::unwritableFolderIsSaid()
{
    // The data folder's place taken by a file: nothing can be made there,
    // whoever runs the test (root writes to read-only folders).
    QVERIFY(QFile(m_dir->filePath(QStringLiteral("data"))).open(QIODevice::WriteOnly));
    SqlProgressStore store;
    // Creating is allowed here and still can't work, because the path needs a folder where a plain
    // file stands.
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
        // Even turns go to the first store and odd ones to the second, all for one kana. A store
        // that went on from its own remembered state would miss every other answer, and its memory
        // would drift from the expected one.
        QVERIFY((n % 2 ? second : first).record(a).ok());
        expected = MemoryModel::answered(expected, a.atMs, MemoryModel::grade(a.right, a.hinted, std::chrono::milliseconds(a.responseMs)));
    }
    // The first store wrote ten of these itself; it counts 20 because it reads the file that both
    // share.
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
        // An hour later on the same day: the call succeeds but must not use up a second place in
        // the rotation.
        QVERIFY(store.backUpDaily(morning() + day * DayMs + 3600000).ok()); // once a day
    }
    const QStringList kept = SqlProgressStore::backups(m_file);
    QCOMPARE(kept.size(), SqlProgressStore::BackupsKept);
    // Ten days from 1 March end on the 10th. Seven backups, newest first, reach back to the 4th,
    // and the first three days have been dropped.
    QCOMPARE(kept.first(), QStringLiteral("progress-2026-03-10.sqlite"));
    QCOMPARE(kept.last(), QStringLiteral("progress-2026-03-04.sqlite"));
    const QDir folder(SqlProgressStore::backupFolder(m_file));
    QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden).size(), kept.size()); // no part left over
    // Each day's answer is recorded before that day's backup, so the newest one holds all ten.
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
    // Four answers the export doesn't have. The import takes the store from 9 back to 5, and the
    // backup made just before it must hold all 9.
    for (int n = 5; n < 9; ++n)
        QVERIFY(store.record(answer(n, morning() + n)).ok());

    QVERIFY(store.checkImport(exported).ok());
    QVERIFY(store.importFrom(exported, morning()).ok());
    QVERIFY(store.isOpen());
    QCOMPARE(store.answerCount(), 5);
    QVERIFY(store.record(answer(9, morning() + 9)).ok());
    // The progress replaced is a backup, whole.
    const QString kept = SqlProgressStore::importBackup(m_file);
    QCOMPARE(QFileInfo(kept).fileName(), QStringLiteral("progress-2026-03-01-before-import.sqlite"));
    QCOMPARE(ask(kept, QStringLiteral("SELECT count(*) FROM answers")).toInt(), 9);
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
        // Opening a path that doesn't exist creates the database, so this one statement makes the
        // whole foreign file.
        ask(other, QStringLiteral("CREATE TABLE answers (x)"));
    } else if (kind != QLatin1String("missing")) {
        SqlProgressStore source;
        QVERIFY(source.open(m_dir->filePath(QStringLiteral("source.sqlite")), true, morning()).ok());
        // Enough rows for the file to reach past its third page, which the damaged case overwrites
        // at byte 8192.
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
    // The check made beforehand and the import itself must refuse for the same reason, so that
    // what a window says after the check still holds for the import.
    QCOMPARE(int(store.checkImport(other).code), code);
    QCOMPARE(int(store.importFrom(other, morning()).code), code);
    QCOMPARE(store.answerCount(), 1);
    // A refused file is turned down before the learner's progress is touched: the count is
    // unchanged and no backup was needed.
    QVERIFY(SqlProgressStore::importBackup(m_file).isEmpty());
}

void TestProgressStore::importsOnlyAnswersThatMakeSense_data()
{
    QTest::addColumn<QStringList>("hostile"); // run on a sound export of 40 answers
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("answers"); // kept after the import; -1 when refused
    const QString insert = QStringLiteral("INSERT INTO answers (at_ms, script, kana, given, right, hinted, response_ms, graded)"
                                          " VALUES (%1)");
    const QString at = QString::number(morning());
    // Makes one INSERT from each list of values; together with the statement above, a row of the
    // table needs to show only the values that matter.
    auto rows = [&](const QStringList &values) {
        QStringList statements;
        for (const QString &v : values)
            statements.append(insert.arg(v));
        return statements;
    };
    // A test column accepts only its declared type, so the enum value is turned into an int once
    // here.
    const int ok = StoreStatus::Ok;
    // If this trigger came along or ran during the import, each new answer would delete those
    // before it. All 40 must still be there.
    QTest::newRow("a trigger that deletes answers")
        << QStringList{QStringLiteral("CREATE TRIGGER cut AFTER INSERT ON answers BEGIN DELETE FROM answers WHERE id < new.id; END")}
        << ok << 40;
    QTest::newRow("memory of no stability") << QStringList{QStringLiteral("UPDATE memory SET stability = 0")} << ok << 40;
    QTest::newRow("memory below zero") << QStringList{QStringLiteral("UPDATE memory SET stability = -1, difficulty = -5")} << ok << 40;
    QTest::newRow("memory not a number") << QStringList{QStringLiteral("UPDATE memory SET stability = 'nan'")} << ok << 40;
    QTest::newRow("memory a view")
        << QStringList{QStringLiteral("DROP TABLE memory"),
                       QStringLiteral("CREATE VIEW memory AS SELECT 0 AS script, 0 AS kana, 1e308 AS stability,"
                                      " -1 AS difficulty, 0 AS last_ms")}
        << ok << 40;
    // A file as old as version 1 has no graded column, and here the index is missing as well. The
    // import has to take the answers without relying on either.
    QTest::newRow("version 1 without its index")
        << QStringList{QStringLiteral("DROP INDEX answers_by_kana"), QStringLiteral("ALTER TABLE answers DROP COLUMN graded"),
                       QStringLiteral("PRAGMA user_version = 1")}
        << ok << 40;
    // Five answers that don't belong: the lowest and the highest time a 64-bit integer holds, a
    // text of two million characters, the highest response time and a negative one. All are left
    // out and the 40 sound ones stay.
    QTest::newRow("huge texts and times")
        << rows({QStringLiteral("-9223372036854775808, 0, 1, 'a', 1, 0, 900, 1"),
                 QStringLiteral("9223372036854775807, 0, 1, 'a', 1, 0, 900, 1"),
                 at + QStringLiteral(", 0, 1, printf('%.*c', 2000000, 'x'), 0, 0, 900, 1"),
                 at + QStringLiteral(", 0, 1, 'a', 1, 0, 9223372036854775807, 1"),
                 at + QStringLiteral(", 0, 1, 'a', 1, 0, -5, 1")})
        << ok << 40;
    // Each of the ten rows has one bad value and is otherwise plausible, so each rule is tried
    // alone. Kana run from 0 to 45, which makes 46 the first number too high; a time of 1 ms is
    // too early to be an answer.
    QTest::newRow("values out of range or of another type")
        << rows({at + QStringLiteral(", 7, 1, 'a', 1, 0, 900, 1"), at + QStringLiteral(", 0, 46, 'a', 1, 0, 900, 1"),
                 at + QStringLiteral(", 0, -1, 'a', 1, 0, 900, 1"), at + QStringLiteral(", 0, 'ka', 'a', 1, 0, 900, 1"),
                 at + QStringLiteral(", 0, 1, 'a', 2, 0, 900, 1"), at + QStringLiteral(", 0, 1, 'a', 1, -1, 900, 1"),
                 at + QStringLiteral(", 0, 1, 'a', 1, 0, 900, 3"), at + QStringLiteral(".5, 0, 1, 'a', 1, 0, 900, 1"),
                 at + QStringLiteral(", 0, 1, x'00ff', 1, 0, 900, 1"), QStringLiteral("1, 0, 1, 'a', 1, 0, 900, 1")})
        << ok << 40;
    // The view would give the same 40 answers, but the file is refused: answers has to be a real
    // table, since a view can run any query when it is read.
    QTest::newRow("answers a view")
        << QStringList{QStringLiteral("ALTER TABLE answers RENAME TO kept"), QStringLiteral("CREATE VIEW answers AS SELECT * FROM kept")}
        << int(StoreStatus::NotProgressFile) << -1;
    QTest::newRow("no answers") << QStringList{QStringLiteral("DROP TABLE answers")} << int(StoreStatus::NotProgressFile) << -1;
    // Reading the computed column would build a text of 100 million characters for each row, so
    // the file must be refused by its schema, before its answers are read.
    QTest::newRow("a computed answer")
        << QStringList{QStringLiteral("DROP TABLE answers"),
                       QStringLiteral("CREATE TABLE answers (id INTEGER PRIMARY KEY, at_ms, script, kana, right, hinted,"
                                      " response_ms, given AS (printf('%.*c', 100000000, 'x')))"),
                       QStringLiteral("INSERT INTO answers (at_ms, script, kana, right, hinted, response_ms) VALUES (%1, 0, 1, 1, 0, 900)").arg(at)}
        << int(StoreStatus::NotProgressFile) << -1;
    // The file is sound as a database, yet every kana is out of range (100 and up). Importing it
    // would replace the learner's progress with nothing, so it counts as damaged.
    QTest::newRow("no answer that makes sense")
        << QStringList{QStringLiteral("UPDATE answers SET kana = kana + 100")} << int(StoreStatus::DamagedFile) << -1;
}

void TestProgressStore::importsOnlyAnswersThatMakeSense()
{
    QFETCH(QStringList, hostile);
    QFETCH(int, code);
    QFETCH(int, answers);
    // One sound export for every row (each answer kept is a synced commit).
    static QTemporaryDir shared;
    // Filled together with the shared file by the first row that runs, and static like it, so
    // later rows compare with the same memories.
    static std::array<MemoryState, KanaCount> expected[2];
    const QString sound = shared.filePath(QStringLiteral("sound.sqlite"));
    if (!QFileInfo::exists(sound)) {
        SqlProgressStore source;
        QVERIFY(source.open(shared.filePath(QStringLiteral("source.sqlite")), true, morning()).ok());
        for (int n = 0; n < 40; ++n)
            QVERIFY(source.record(answer(n, morning() + n * 60000LL)).ok());
        QVERIFY(source.exportTo(sound).ok());
        expected[0] = source.memories(DrillScript::Hiragana);
        expected[1] = source.memories(DrillScript::Katakana);
    }
    const QString other = m_dir->filePath(QStringLiteral("other.sqlite"));
    // Each row alters its own copy; the shared export has to stay sound for the rows after it.
    QVERIFY(QFile::copy(sound, other));
    QVERIFY(alter(other, hostile));

    SqlProgressStore store;
    QVERIFY(store.open(m_file, true, morning()).ok());
    QVERIFY(store.record(answer(1, morning())).ok());
    const auto learners = store.memories(answer(1, 0).script);
    QCOMPARE(int(store.importFrom(other, morning() + DayMs).code), code);
    if (answers < 0) {
        // Refused: the learner's own progress as it was, and no backup of it.
        QCOMPARE(store.answerCount(), 1);
        QCOMPARE(store.memories(answer(1, 0).script), learners);
        QVERIFY(SqlProgressStore::importBackup(m_file).isEmpty());
        // The import's working file must be cleared away after a refusal too.
        QVERIFY(!QFileInfo::exists(m_file + QStringLiteral(".import")));
        return;
    }
    // The learner's own answer is not among them: the 40 imported ones took its place.
    QCOMPARE(store.answerCount(), answers);
    // Each kana's memory worked out from the answers, whatever the file said.
    QCOMPARE(store.memories(DrillScript::Hiragana), expected[0]);
    QCOMPARE(store.memories(DrillScript::Katakana), expected[1]);
    for (const KanaProgress &kana : store.facts(DrillScript::Hiragana)) {
        // An hour is far above any real average here, but the huge response time would break the
        // bound if it had been let in. The check on last seen does the same for times in the
        // future.
        QVERIFY(kana.averageMs >= 0 && kana.averageMs < 3600000);
        QVERIFY(kana.lastSeenMs <= morning() + DayMs);
    }
    QVERIFY(store.record(answer(41, morning() + DayMs)).ok());
    store.close();
    // Nothing of the file's schema came along: the triggers are the
    // program's own, as in a file it made, and there is no view.
    const QString triggers = QStringLiteral("SELECT group_concat(sql, ';') FROM (SELECT sql FROM sqlite_master"
                                            " WHERE type IN ('trigger', 'view') ORDER BY name)");
    // The source file was made by the store itself and not altered, which makes it the measure.
    // The check after it makes sure the text isn't empty, as two files without triggers would also
    // agree.
    QCOMPARE(ask(m_file, triggers).toString(), ask(shared.filePath(QStringLiteral("source.sqlite")), triggers).toString());
    QVERIFY(ask(m_file, triggers).toString().contains(QStringLiteral("TRIGGER answers_into_totals")));
    QVERIFY(store.open(m_file, false, morning() + DayMs).ok());
    QCOMPARE(store.answerCount(), answers + 1);
}

void TestProgressStore::importsTheLiveFileWithItsLog()
{
    SqlProgressStore store;
    QVERIFY(store.open(m_file, true, morning()).ok());
    for (int n = 0; n < 5; ++n)
        QVERIFY(store.record(answer(n, morning() + n)).ok());
    // The precondition of this test: the answers are still in the write-ahead log. An import that
    // copied only the main file would miss them.
    QVERIFY(QFileInfo(m_file + QStringLiteral("-wal")).size() > 0); // not yet in the file itself
    // The store imports the very file it has open, so reading the source and replacing the
    // database must not get in each other's way. Five answers must come out, neither none nor ten.
    QVERIFY(store.importFrom(m_file, morning()).ok());
    QCOMPARE(store.answerCount(), 5);
    store.close();
    QVERIFY(store.open(m_file, false, morning()).ok());
    QCOMPARE(store.answerCount(), 5);
}

void TestProgressStore::exportRefusesTheProgramsOwnFiles_data()
{
    QTest::addColumn<QString>("target"); // in the test's folder
    QTest::newRow("the database") << "data/progress.sqlite";
    QTest::newRow("its log") << "data/progress.sqlite-wal";
    QTest::newRow("its shared memory") << "data/progress.sqlite-shm";
    QTest::newRow("by a roundabout path") << "data/../data/./progress.sqlite";
    QTest::newRow("through a link") << "link.sqlite";
    QTest::newRow("a backup") << "data/backups/progress-2026-03-01.sqlite";
}

void TestProgressStore::exportRefusesTheProgramsOwnFiles()
{
    QFETCH(QString, target);
    SqlProgressStore store;
    QVERIFY(store.open(m_file, true, morning()).ok());
    for (int n = 0; n < 5; ++n)
        QVERIFY(store.record(answer(n, morning() + n)).ok());
    // Makes the backup that one of the rows names as its target; its date, 2026-03-01, is that of
    // morning(). The link for another row is made next, before the export is tried.
    QVERIFY(store.backUpDaily(morning()).ok());
    QVERIFY(QFile::link(m_file, m_dir->filePath(QStringLiteral("link.sqlite"))));
    const StoreStatus status = store.exportTo(m_dir->filePath(target));
    QCOMPARE(status.code, StoreStatus::OwnFile);
    // Recording, closing and opening again prove that the refusal came before anything was
    // written: the five answers and this one are all there.
    QVERIFY(store.record(answer(5, morning() + 5)).ok());
    store.close();
    QVERIFY(store.open(m_file, false, morning()).ok());
    QCOMPARE(store.answerCount(), 6);
}

void TestProgressStore::backupBeforeImportIsKeptApart()
{
    SqlProgressStore store;
    QVERIFY(store.open(m_file, true, morning()).ok());
    for (int n = 0; n < 3; ++n)
        QVERIFY(store.record(answer(n, morning() + n)).ok());
    const QString exported = m_dir->filePath(QStringLiteral("exported.sqlite"));
    QVERIFY(store.exportTo(exported).ok());
    for (int n = 3; n < 5; ++n)
        QVERIFY(store.record(answer(n, morning() + n)).ok());
    QVERIFY(store.importFrom(exported, morning()).ok());
    const QString kept = SqlProgressStore::importBackup(m_file);
    QVERIFY(!kept.isEmpty());
    // More daily backups than the rotation keeps: the one before the import stays.
    for (int day = 1; day <= 10; ++day)
        QVERIFY(store.backUpDaily(morning() + day * DayMs).ok());
    QCOMPARE(SqlProgressStore::backups(m_file).size(), SqlProgressStore::BackupsKept);
    QCOMPARE(SqlProgressStore::importBackup(m_file), kept);
    QCOMPARE(ask(kept, QStringLiteral("SELECT count(*) FROM answers")).toInt(), 5);
    // Until the next import, whose backup takes its place.
    QVERIFY(store.importFrom(exported, morning() + 11 * DayMs).ok());
    const QDir folder(SqlProgressStore::backupFolder(m_file));
    QCOMPARE(folder.entryList({QStringLiteral("*before-import*")}, QDir::Files),
             QStringList{QStringLiteral("progress-2026-03-12-before-import.sqlite")});
}

void TestProgressStore::forgetsEverything()
{
    SqlProgressStore store;
    QVERIFY(store.open(m_file, true, morning()).ok());
    QVERIFY(store.record(answer(1, morning())).ok());
    QVERIFY(store.backUpDaily(morning()).ok());
    // Shows that there is a log to remove, so the empty folder below also covers the files SQLite
    // keeps beside the database.
    QVERIFY(QFileInfo::exists(m_file + QStringLiteral("-wal")));
    QVERIFY(store.forget().ok());
    QVERIFY(!store.isOpen());
    const QDir folder(QFileInfo(m_file).path());
    // Hidden entries and folders are listed too: the database, its log and the backups all have to
    // be gone.
    QCOMPARE(folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

void TestProgressStore::twoProcessesLoseNoAcknowledgedAnswer_data()
{
    QTest::addColumn<bool>("forget"); // or import, in the first copy
    QTest::newRow("an import") << false;
    QTest::newRow("a forget") << true;
}

void TestProgressStore::twoProcessesLoseNoAcknowledgedAnswer()
{
    QFETCH(bool, forget);
    const QString other = m_dir->filePath(QStringLiteral("other.sqlite"));
    {
        SqlProgressStore source;
        QVERIFY(source.open(other, true, morning()).ok());
        // A day before the answers of the two copies, so that no time in the imported file equals
        // one looked up at the end.
        for (int n = 0; n < 4; ++n)
            QVERIFY(source.record(answer(n, morning() - DayMs + n)).ok());
    }
    // Real processes rather than two stores in one, because file locks and a replaced or deleted
    // file must work between programs that share no memory.
    OtherCopy first, second;
    const QString open = QStringLiteral("open %1 %2").arg(m_file).arg(morning());
    QCOMPARE(first.ask(open), int(StoreStatus::Ok));
    QCOMPARE(second.ask(open), int(StoreStatus::Ok));
    // Both copies have written, and hold the database open, before one of them replaces or deletes
    // it under the other.
    for (int n = 0; n < 3; ++n) {
        QCOMPARE(first.record(n, morning() + n), int(StoreStatus::Ok));
        QCOMPARE(second.record(10 + n, morning() + 10 + n), int(StoreStatus::Ok));
    }
    if (forget) {
        QCOMPARE(first.ask(QStringLiteral("forget")), int(StoreStatus::Ok));
        // The second copy keeps nothing more, and says so.
        QCOMPARE(second.record(20, morning() + 20), int(StoreStatus::Forgotten));
        QCOMPARE(second.ask(QStringLiteral("count")), 0);
        first.quit();
        second.quit();
        // Looked at after both have quit, as a copy that closes must not bring the files back
        // either.
        QVERIFY(!QFileInfo::exists(m_file));
        QVERIFY(!QFileInfo::exists(m_file + QStringLiteral("-wal")));
        return;
    }
    QCOMPARE(first.ask(QStringLiteral("import %1 %2").arg(other).arg(morning())), int(StoreStatus::Ok));
    QList<qint64> acknowledged;
    // The second copy opened the database before the import. Each answer it acknowledges now must
    // be in the file that took its place, not in the replaced one.
    for (int n = 0; n < 5; ++n) {
        // One hour on for the second copy and two hours for the first give every acknowledged
        // answer a time of its own, by which it can be found.
        const qint64 at = morning() + 3600000 + n;
        QCOMPARE(second.record(20 + n, at), int(StoreStatus::Ok));
        acknowledged.append(at);
    }
    for (int n = 0; n < 2; ++n) {
        const qint64 at = morning() + 7200000 + n;
        QCOMPARE(first.record(30 + n, at), int(StoreStatus::Ok));
        acknowledged.append(at);
    }
    first.quit();
    second.quit();
    // The four imported, five from the second copy and two from the first. The six answers
    // recorded before the import were replaced by it.
    QCOMPARE(ask(m_file, QStringLiteral("SELECT count(*) FROM answers")).toInt(), 4 + 5 + 2);
    for (qint64 at : acknowledged)
        QCOMPARE(ask(m_file, QStringLiteral("SELECT count(*) FROM answers WHERE at_ms = %1").arg(at)).toInt(), 1);
}

// The guiless main creates a QCoreApplication, which is enough for the SQL plugin and the child
// processes, so the test needs no display.
QTEST_GUILESS_MAIN(TestProgressStore)
#include "tst_progressstore.moc"
