// SPDX-License-Identifier: GPL-3.0-or-later
#include "sqlstore/SqlProgressStore.h"

#include <QSqlError>
#include <QSqlQuery>

#include <array>
#include <span>

namespace {

// Step N brings the schema from version N - 1 to N.  A step, once shipped,
// never changes: a later schema is a new step.
const std::array<std::span<const char *const>, SqlProgressStore::SchemaVersion> &steps()
{
    static constexpr const char *const toVersion1[] = {
        "CREATE TABLE answers ("
        " id INTEGER PRIMARY KEY,"
        " at_ms INTEGER NOT NULL,"
        " script INTEGER NOT NULL,"
        " kana INTEGER NOT NULL,"
        " given TEXT NOT NULL,"
        " right INTEGER NOT NULL,"
        " hinted INTEGER NOT NULL,"
        " response_ms INTEGER NOT NULL)",
        "CREATE INDEX answers_by_kana ON answers (script, kana, right)",
        "CREATE INDEX answers_by_time ON answers (at_ms)",
        "CREATE TABLE memory ("
        " script INTEGER NOT NULL,"
        " kana INTEGER NOT NULL,"
        " stability REAL NOT NULL,"
        " difficulty REAL NOT NULL,"
        " last_ms INTEGER NOT NULL,"
        " PRIMARY KEY (script, kana)) WITHOUT ROWID",
        "CREATE TABLE settings (name TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID",
    };
    // The Progress window reads each kana's figures and each day's tally of
    // a year's answers: indexes that hold every column those reads ask for
    // answer them without a look into the table, several times faster.
    static constexpr const char *const toVersion2[] = {
        "DROP INDEX answers_by_kana",
        "CREATE INDEX answers_by_kana ON answers (script, kana, right, response_ms, at_ms)",
        "DROP INDEX answers_by_time",
        "CREATE INDEX answers_by_time ON answers (at_ms, right)",
    };
    // A kana shown once is one review of its memory, however many answers
    // it took: the answers after the first are kept but not graded.
    static constexpr const char *const toVersion3[] = {
        "ALTER TABLE answers ADD COLUMN graded INTEGER NOT NULL DEFAULT 1",
    };
    static const std::array<std::span<const char *const>, SqlProgressStore::SchemaVersion> all{
        {toVersion1, toVersion2, toVersion3}};
    return all;
}

} // namespace

StoreStatus SqlProgressStore::upgrade(QSqlDatabase &db, int from, int to)
{
    if (from >= to)
        return {};
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return {StoreStatus::CannotWrite, query.lastError().text()};
    auto fail = [&] {
        const StoreStatus status{StoreStatus::CannotWrite, query.lastError().text()};
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        return status;
    };
    for (int version = from + 1; version <= to; ++version) {
        for (const char *statement : steps()[version - 1]) {
            if (!query.exec(QLatin1StringView(statement)))
                return fail();
        }
    }
    // Pragmas take no bound values; these two are numbers of our own.
    if (!query.exec(QStringLiteral("PRAGMA application_id = %1").arg(ApplicationId))
        || !query.exec(QStringLiteral("PRAGMA user_version = %1").arg(to))
        || !query.exec(QStringLiteral("COMMIT")))
        return fail();
    return {};
}
