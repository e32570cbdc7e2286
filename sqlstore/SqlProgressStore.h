// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/ProgressStore.h"

#include <QObject>
#include <QSqlDatabase>

#include <memory>

class QSqlQuery;

// The one owner of the progress database: it opens it under a connection
// name of its own, sets its pragmas once (a write-ahead log, every commit
// synced, a wait on a lock rather than a failure when two copies of the
// program keep answers at once), upgrades its schema in numbered steps and
// keeps each answer in one short transaction.  SQL stays in here: callers
// get plain values and a StoreStatus for every error.
class SqlProgressStore : public QObject, public ProgressStore
{
    Q_OBJECT
    Q_INTERFACES(ProgressStore)

public:
    // The schema this program writes (PRAGMA user_version), and the mark
    // that tells a Torvelin progress file from any other SQLite file
    // (PRAGMA application_id, "Torv").
    static constexpr int SchemaVersion = 4;
    static constexpr int ApplicationId = 0x546f7276;

    explicit SqlProgressStore(QObject *parent = nullptr);
    ~SqlProgressStore() override;

    StoreStatus open(const QString &file, bool create, qint64 nowMs) override;
    void close() override;
    bool isOpen() const override;
    bool isReadOnly() const override { return m_readOnly; }

    StoreStatus record(const KeptAnswer &answer) override;

    std::array<MemoryState, KanaCount> memories(DrillScript script) const override;
    QList<KanaProgress> facts(DrillScript script) const override;
    QList<DayTally> days(qint64 firstDay, const QList<qint64> &dayStartsMs) const override;
    int answerCount() const override;

    QString setting(const QString &name) const override;
    StoreStatus setSetting(const QString &name, const QString &value) override;

    StoreStatus backUpDaily(qint64 nowMs) override;
    StoreStatus exportTo(const QString &file) override;
    StoreStatus checkImport(const QString &file) const override;
    StoreStatus importFrom(const QString &file, qint64 nowMs) override;
    StoreStatus forget() override;

    // The daily backups beside a database file, the newest first (the one
    // taken before an import is apart from them, kept until the next import).
    static QStringList backups(const QString &file);
    static QString importBackup(const QString &file);
    static QString backupFolder(const QString &file);
    static constexpr int BackupsKept = 7;

    // The schema's upgrade steps, from `from` (0 for an empty file) up to
    // `to`, in one transaction; tests start from each version in turn.
    static StoreStatus upgrade(QSqlDatabase &db, int from, int to);

private:
    struct Statements;

    StoreStatus openFile(bool readOnly);
    StoreStatus setUp(qint64 nowMs);
    StoreStatus carryOver(qint64 nowMs, const QString &why);
    StoreStatus startAfresh(qint64 nowMs, const QString &kind, const QString &why);
    QString moveAside(qint64 nowMs, const QString &kind, const QString &why);
    StoreStatus vacuumInto(const QString &target) const;
    StoreStatus failure(const QSqlQuery &query) const;
    StoreStatus markForgotten();
    StoreStatus swapIn(const QString &incoming);
    bool isOwnFile(const QString &path) const;

    // A fresh database at `fresh`, of the program's own schema, holding the
    // answers of `source` that make sense and each kana's memory worked out
    // from them; `carried` counts the answers.
    static StoreStatus freshFrom(const QString &fresh, QSqlDatabase &source, qint64 latestMs, bool skipDamage,
                                 int *carried);
    static StoreStatus checkSource(QSqlDatabase &source);

    QString m_connection;
    QString m_file;
    QSqlDatabase m_db;
    bool m_readOnly = false;
    bool m_registered = false;
    std::unique_ptr<Statements> m_statements;
};
