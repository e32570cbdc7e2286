// SPDX-License-Identifier: GPL-3.0-or-later
#include "sqlstore/SqlProgressStore.h"
#include "sqlstore/StoreRows.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

#include <atomic>
#include <utility>

namespace {

constexpr int BusyTimeoutMs = 5000;
// SQLite's primary result codes, in the low byte of its extended ones.
constexpr int SqliteBusy = 5, SqliteReadOnly = 8, SqliteIoError = 10, SqliteCorrupt = 11, SqliteFull = 13,
              SqliteCantOpen = 14, SqliteNotADatabase = 26;

int primaryCode(const QSqlError &error) { return error.nativeErrorCode().toInt() & 0xff; }

bool isDamage(const QSqlError &error)
{
    const int code = primaryCode(error);
    return code == SqliteCorrupt || code == SqliteNotADatabase;
}

QString nextConnectionName()
{
    static std::atomic_int count;
    return QStringLiteral("torvelin-progress-%1").arg(++count);
}

} // namespace

// The statements of the answer's path, prepared once when the database opens.
struct SqlProgressStore::Statements
{
    explicit Statements(const QSqlDatabase &db)
        : begin(db), commit(db), rollback(db), readMark(db), readMemory(db), insertAnswer(db), writeMemory(db)
    {
    }

    bool prepare()
    {
        return begin.prepare(QStringLiteral("BEGIN IMMEDIATE")) && commit.prepare(QStringLiteral("COMMIT"))
            && rollback.prepare(QStringLiteral("ROLLBACK"))
            && readMark.prepare(QStringLiteral("SELECT 1 FROM settings WHERE name = ?"))
            && readMemory.prepare(QStringLiteral("SELECT stability, difficulty, last_ms FROM memory"
                                                 " WHERE script = ? AND kana = ?"))
            && insertAnswer.prepare(StoreRows::InsertAnswer)
            && writeMemory.prepare(QStringLiteral("INSERT INTO memory (script, kana, stability, difficulty, last_ms)"
                                                  " VALUES (?, ?, ?, ?, ?) ON CONFLICT (script, kana) DO UPDATE SET"
                                                  " stability = excluded.stability,"
                                                  " difficulty = excluded.difficulty, last_ms = excluded.last_ms"));
    }

    QSqlQuery begin, commit, rollback, readMark, readMemory, insertAnswer, writeMemory;
};

SqlProgressStore::SqlProgressStore(QObject *parent)
    : QObject(parent)
    , m_connection(nextConnectionName())
{
}

SqlProgressStore::~SqlProgressStore()
{
    close();
}

bool SqlProgressStore::isOpen() const
{
    return m_db.isOpen();
}

StoreStatus SqlProgressStore::open(const QString &file, bool create, qint64 nowMs)
{
    close();
    m_file = file;
    const QFileInfo info(file);
    if (!info.exists()) {
        if (!create)
            return {StoreStatus::NotKept, {}};
        if (!QDir().mkpath(info.absolutePath()))
            return {StoreStatus::CannotWrite, info.absolutePath()};
    }
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")))
        return {StoreStatus::NoDriver, {}};
    if (StoreStatus status = openFile(false); !status.ok())
        return status;
    StoreStatus status = setUp(nowMs);
    if (status.code == StoreStatus::Forgotten) {
        // A Forget that did not get as far as deleting the files: keeping
        // again finishes it.
        close();
        if (!create)
            return {StoreStatus::NotKept, {}};
        for (const QString &suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
            QFile::remove(m_file + suffix);
        if (status = openFile(false); !status.ok())
            return status;
        status = setUp(nowMs);
    }
    switch (status.code) {
    case StoreStatus::Ok:
    case StoreStatus::NewerVersion:
    case StoreStatus::MovedAside:
    case StoreStatus::Recovered:
    case StoreStatus::ForeignFile:
        break;
    default:
        close();
    }
    return status;
}

StoreStatus SqlProgressStore::openFile(bool readOnly)
{
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    m_registered = true;
    m_db.setDatabaseName(m_file);
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(BusyTimeoutMs);
    if (readOnly)
        options += QStringLiteral(";QSQLITE_OPEN_READONLY");
    m_db.setConnectOptions(options);
    m_readOnly = readOnly;
    if (!m_db.open()) {
        const StoreStatus status{StoreStatus::CannotWrite, m_db.lastError().text()};
        close();
        return status;
    }
    return {};
}

StoreStatus SqlProgressStore::setUp(qint64 nowMs)
{
    QSqlQuery query(m_db);
    // A damaged file is found here, before anything is written to it.  Its
    // readable rows go into a fresh file, whose indexes are built anew: an
    // index overwritten loses nothing.  (REINDEX in place cannot clear a
    // damaged index's pages.)
    if (!query.exec(QStringLiteral("PRAGMA quick_check"))) {
        if (!isDamage(query.lastError()))
            return failure(query);
        const QString why = query.lastError().text();
        query = QSqlQuery();
        return carryOver(nowMs, why);
    }
    QStringList found;
    while (query.next())
        found.append(query.value(0).toString());
    query.finish();
    if (found != QStringList{QStringLiteral("ok")}) {
        query = QSqlQuery();
        return carryOver(nowMs, found.join(QStringLiteral("; ")));
    }

    int applicationId = 0, version = 0, tables = 0;
    if (query.exec(QStringLiteral("PRAGMA application_id")) && query.next())
        applicationId = query.value(0).toInt();
    if (query.exec(QStringLiteral("PRAGMA user_version")) && query.next())
        version = query.value(0).toInt();
    if (query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) && query.next())
        tables = query.value(0).toInt();
    query.finish();
    // The program marks its file before it makes a table in it: a file with
    // tables and no mark is another program's.
    if (applicationId != ApplicationId && (applicationId != 0 || version != 0 || tables != 0)) {
        query = QSqlQuery();
        return startAfresh(nowMs, QStringLiteral("foreign"), QStringLiteral("application_id %1").arg(applicationId));
    }

    if (version > SchemaVersion) {
        // A newer program's file: read what can be read, rewrite nothing.
        query = QSqlQuery();
        close();
        if (StoreStatus status = openFile(true); !status.ok())
            return status;
        return {StoreStatus::NewerVersion, QString::number(version)};
    }

    // The pragmas, once for the connection: a write-ahead log, so that a
    // reader never blocks the answer being kept, and every commit synced to
    // the disk, so that an answer acknowledged is an answer kept.
    if (!query.exec(QStringLiteral("PRAGMA journal_mode = WAL")) || !query.exec(QStringLiteral("PRAGMA synchronous = FULL"))
        || !query.exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(BusyTimeoutMs)))
        return failure(query);
    query.finish();
    if (StoreStatus status = upgrade(m_db, version, SchemaVersion); !status.ok())
        return status;

    m_statements = std::make_unique<Statements>(m_db);
    if (!m_statements->prepare())
        return failure(m_statements->writeMemory);
    m_statements->readMark.bindValue(0, QString(StoreRows::ForgottenMark));
    if (!m_statements->readMark.exec())
        return failure(m_statements->readMark);
    const bool forgotten = m_statements->readMark.next();
    m_statements->readMark.finish();
    if (forgotten)
        return {StoreStatus::Forgotten, {}};
    return {};
}

void SqlProgressStore::close()
{
    m_statements.reset();
    if (m_db.isValid())
        m_db.close();
    m_db = QSqlDatabase();
    // A store closed for the last time at exit (the plugin's) finds Qt
    // SQL's own registry gone: it touches it only while it holds a connection.
    if (std::exchange(m_registered, false))
        QSqlDatabase::removeDatabase(m_connection);
    m_readOnly = false;
}

StoreStatus SqlProgressStore::failure(const QSqlQuery &query) const
{
    const QSqlError error = query.lastError();
    switch (primaryCode(error)) {
    case SqliteReadOnly:
    case SqliteIoError:
    case SqliteFull:
    case SqliteCantOpen:
        return {StoreStatus::CannotWrite, error.text()};
    default:
        return {StoreStatus::Failed, error.text()};
    }
}

StoreStatus SqlProgressStore::record(const KeptAnswer &answer)
{
    if (!isOpen())
        return {StoreStatus::NotKept, {}};
    if (m_readOnly || !m_statements)
        return {StoreStatus::NewerVersion, {}};
    Statements &s = *m_statements;
    // Another copy of the program may hold the write lock for a moment; the
    // busy timeout waits for it, and a lock still held is tried again.
    bool begun = false;
    for (int attempt = 0; attempt < 3 && !begun; ++attempt) {
        begun = s.begin.exec();
        if (!begun && primaryCode(s.begin.lastError()) != SqliteBusy)
            break;
    }
    if (!begun)
        return failure(s.begin);

    auto fail = [&](QSqlQuery &query) {
        const StoreStatus status = failure(query);
        query.finish();
        s.rollback.exec();
        return status;
    };
    // Another copy of the program may have forgotten the progress and be
    // deleting the files this one holds.  It marks the database first, in a
    // transaction of its own: read under this answer's write lock, the mark
    // is either there, and nothing is kept, or the files are still the
    // database's and the answer is kept in it.  (Comparing the file's
    // identity before each answer would leave a moment between the look and
    // the write.)
    if (!s.readMark.exec())
        return fail(s.readMark);
    if (s.readMark.next()) {
        s.readMark.finish();
        s.rollback.exec();
        close();
        return {StoreStatus::Forgotten, {}};
    }
    s.readMark.finish();

    const QVariantList values = StoreRows::values(answer);
    for (int i = 0; i < values.size(); ++i)
        s.insertAnswer.bindValue(i, values[i]);
    if (!s.insertAnswer.exec())
        return fail(s.insertAnswer);
    if (answer.graded) {
        s.readMemory.bindValue(0, int(answer.script));
        s.readMemory.bindValue(1, answer.kana);
        if (!s.readMemory.exec())
            return fail(s.readMemory);
        MemoryState memory;
        if (s.readMemory.next())
            memory = {s.readMemory.value(0).toDouble(), s.readMemory.value(1).toDouble(), s.readMemory.value(2).toLongLong()};
        s.readMemory.finish();
        memory = StoreRows::afterAnswer(memory, answer);
        s.writeMemory.bindValue(0, int(answer.script));
        s.writeMemory.bindValue(1, answer.kana);
        s.writeMemory.bindValue(2, memory.stability);
        s.writeMemory.bindValue(3, memory.difficulty);
        s.writeMemory.bindValue(4, memory.lastAnswerMs);
        if (!s.writeMemory.exec())
            return fail(s.writeMemory);
    }
    if (!s.commit.exec())
        return fail(s.commit);
    return {};
}
