// SPDX-License-Identifier: GPL-3.0-or-later
#include "sqlstore/SqlProgressStore.h"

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
        : begin(db), commit(db), rollback(db), readMemory(db), insertAnswer(db), writeMemory(db)
    {
    }

    bool prepare()
    {
        return begin.prepare(QStringLiteral("BEGIN IMMEDIATE")) && commit.prepare(QStringLiteral("COMMIT"))
            && rollback.prepare(QStringLiteral("ROLLBACK"))
            && readMemory.prepare(QStringLiteral("SELECT stability, difficulty, last_ms FROM memory"
                                                 " WHERE script = ? AND kana = ?"))
            && insertAnswer.prepare(QStringLiteral("INSERT INTO answers (at_ms, script, kana, given, right, hinted,"
                                                   " response_ms) VALUES (?, ?, ?, ?, ?, ?, ?)"))
            && writeMemory.prepare(QStringLiteral("INSERT INTO memory (script, kana, stability, difficulty, last_ms)"
                                                  " VALUES (?, ?, ?, ?, ?) ON CONFLICT (script, kana) DO UPDATE SET"
                                                  " stability = excluded.stability,"
                                                  " difficulty = excluded.difficulty, last_ms = excluded.last_ms"));
    }

    QSqlQuery begin, commit, rollback, readMemory, insertAnswer, writeMemory;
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
    if (!QFileInfo::exists(file)) {
        if (!create)
            return {StoreStatus::NotKept, {}};
        if (!QDir().mkpath(QFileInfo(file).absolutePath()))
            return {StoreStatus::CannotWrite, QFileInfo(file).absolutePath()};
    }
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")))
        return {StoreStatus::NoDriver, {}};
    if (StoreStatus status = openFile(false); !status.ok())
        return status;
    const StoreStatus status = setUp(create, nowMs);
    if (!status.ok() && status.code != StoreStatus::NewerVersion && status.code != StoreStatus::MovedAside)
        close();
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

StoreStatus SqlProgressStore::setUp(bool create, qint64 nowMs)
{
    QSqlQuery query(m_db);
    // A damaged file is found here, before anything is written to it.
    if (!query.exec(QStringLiteral("PRAGMA quick_check"))) {
        if (isDamage(query.lastError()))
            return moveAside(nowMs, query.lastError().text());
        return failure(query);
    }
    if (!query.next() || query.value(0).toString() != QLatin1String("ok"))
        return moveAside(nowMs, query.value(0).toString());
    query.finish();

    int applicationId = 0, version = 0;
    if (query.exec(QStringLiteral("PRAGMA application_id")) && query.next())
        applicationId = query.value(0).toInt();
    if (query.exec(QStringLiteral("PRAGMA user_version")) && query.next())
        version = query.value(0).toInt();
    query.finish();
    if (applicationId != ApplicationId && (applicationId != 0 || version != 0))
        return moveAside(nowMs, QStringLiteral("application_id %1").arg(applicationId));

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
    Q_UNUSED(create);

    m_statements = std::make_unique<Statements>(m_db);
    if (!m_statements->prepare())
        return failure(m_statements->writeMemory);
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
    s.readMemory.bindValue(0, int(answer.script));
    s.readMemory.bindValue(1, answer.kana);
    if (!s.readMemory.exec())
        return fail(s.readMemory);
    MemoryState memory;
    if (s.readMemory.next())
        memory = {s.readMemory.value(0).toDouble(), s.readMemory.value(1).toDouble(), s.readMemory.value(2).toLongLong()};
    s.readMemory.finish();
    const auto grade = MemoryModel::grade(answer.right, answer.hinted, std::chrono::milliseconds(answer.responseMs));
    memory = MemoryModel::answered(memory, answer.atMs, grade);

    const QVariantList values{answer.atMs, int(answer.script), answer.kana, answer.given,
                              int(answer.right), int(answer.hinted), answer.responseMs};
    for (int i = 0; i < values.size(); ++i)
        s.insertAnswer.bindValue(i, values[i]);
    if (!s.insertAnswer.exec())
        return fail(s.insertAnswer);
    if (answer.graded) {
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
