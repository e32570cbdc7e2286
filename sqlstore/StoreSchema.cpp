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
    // Each kana's figures, the answers it was taken for and each minute's
    // tally, kept as running totals beside the answers: over years of
    // answers the Progress window reads a hundred small rows for the kana
    // and a row per minute practised for the days, instead of every answer.
    // A trigger keeps them in the transaction of each answer, whoever writes
    // it (a copy of the program started before this step included); a new
    // file has them before its first answer, an older one fills them here.
    // Answers leave only all together, as an import takes their place, and
    // the import empties the totals with them.
    static constexpr const char *const toVersion4[] = {
        "CREATE TABLE kana_totals ("
        " script INTEGER NOT NULL,"
        " kana INTEGER NOT NULL,"
        " answers INTEGER NOT NULL,"
        " right INTEGER NOT NULL,"
        " response_ms INTEGER NOT NULL,"
        " best_ms INTEGER,"
        " last_ms INTEGER NOT NULL,"
        " PRIMARY KEY (script, kana)) WITHOUT ROWID",
        "CREATE TABLE taken_for ("
        " script INTEGER NOT NULL,"
        " kana INTEGER NOT NULL,"
        " given TEXT NOT NULL,"
        " answers INTEGER NOT NULL,"
        " first_id INTEGER NOT NULL,"
        " PRIMARY KEY (script, kana, given)) WITHOUT ROWID",
        "CREATE TABLE minute_totals ("
        " minute INTEGER NOT NULL PRIMARY KEY,"
        " answers INTEGER NOT NULL,"
        " right INTEGER NOT NULL) WITHOUT ROWID",
        "INSERT INTO minute_totals SELECT at_ms / 60000, count(*), total(right) FROM answers GROUP BY at_ms / 60000",
        "INSERT INTO kana_totals SELECT script, kana, count(*), total(right), total(response_ms),"
        " min(CASE WHEN right THEN response_ms END), max(at_ms) FROM answers GROUP BY script, kana",
        "INSERT INTO taken_for SELECT script, kana, given, count(*), min(id) FROM answers"
        " WHERE NOT right GROUP BY script, kana, given",
        // min() of SQL gives NULL when either side is NULL: a kana never
        // answered right has no best time until it is.
        "CREATE TRIGGER answers_into_totals AFTER INSERT ON answers BEGIN"
        " INSERT INTO kana_totals VALUES (new.script, new.kana, 1, new.right, new.response_ms,"
        " CASE WHEN new.right THEN new.response_ms END, new.at_ms)"
        " ON CONFLICT (script, kana) DO UPDATE SET answers = answers + 1, right = right + excluded.right,"
        " response_ms = response_ms + excluded.response_ms,"
        " best_ms = coalesce(min(best_ms, excluded.best_ms), best_ms, excluded.best_ms),"
        " last_ms = max(last_ms, excluded.last_ms);"
        " INSERT INTO taken_for SELECT new.script, new.kana, new.given, 1, new.id WHERE NOT new.right"
        " ON CONFLICT (script, kana, given) DO UPDATE SET answers = answers + 1,"
        " first_id = min(first_id, excluded.first_id);"
        " INSERT INTO minute_totals VALUES (new.at_ms / 60000, 1, new.right)"
        " ON CONFLICT (minute) DO UPDATE SET answers = answers + 1, right = right + excluded.right;"
        " END",
    };
    static const std::array<std::span<const char *const>, SqlProgressStore::SchemaVersion> all{
        {toVersion1, toVersion2, toVersion3, toVersion4}};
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
