// SPDX-License-Identifier: GPL-3.0-or-later
#include "sqlstore/StoreRows.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <limits>
#include <optional>

namespace {

// Bounds of an answer that makes sense: none was given before 2000, a
// caption is a few characters, no drill waits an hour for an answer.
constexpr qint64 EarliestMs = 946684800000; // 2000-01-01
// Counted in characters, as SQLite's length() does for text. A longer one is read as null, and its
// answer is then skipped.
constexpr int LongestGiven = 256;
constexpr qint64 LongestResponseMs = 60 * 60 * 1000;
// Holds for the name and the value of a setting alike.
constexpr int LongestSetting = 64;

// Both bounds belong to the range. A value that fails gives nothing, so the caller can drop the
// row instead of keeping a number bent to fit.
std::optional<qint64> integerIn(const QVariant &value, qint64 lowest, qint64 highest)
{
    // SQLite's integers only: a text or a real that looks like one is not.
    const int type = value.typeId();
    if (value.isNull() || (type != QMetaType::LongLong && type != QMetaType::Int))
        return std::nullopt;
    const qint64 n = value.toLongLong();
    if (n < lowest || n > highest)
        return std::nullopt;
    return n;
}

// Reads by position, in the order copyAnswers() selects: column 0 is the rowid, 1 to 8 are the
// answer's fields. One bad field drops the whole answer.
std::optional<KeptAnswer> answerFrom(const QSqlQuery &row, qint64 latestMs)
{
    const auto at = integerIn(row.value(1), EarliestMs, latestMs);
    const auto script = integerIn(row.value(2), 0, int(DrillScript::ByEar));
    const auto kana = integerIn(row.value(3), 0, KanaCount - 1);
    const QVariant given = row.value(4); // null when not a short text
    const auto right = integerIn(row.value(5), 0, 1);
    const auto hinted = integerIn(row.value(6), 0, 1);
    const auto responseMs = integerIn(row.value(7), 0, LongestResponseMs);
    const auto graded = integerIn(row.value(8), 0, 1);
    if (!at || !script || !kana || given.isNull() || given.typeId() != QMetaType::QString || !right || !hinted
        || !responseMs || !graded)
        return std::nullopt;
    KeptAnswer a;
    a.atMs = *at;
    a.script = DrillScript(*script);
    a.kana = int(*kana);
    a.given = given.toString();
    a.right = *right;
    a.hinted = *hinted;
    a.responseMs = int(*responseMs);
    a.graded = *graded;
    return a;
}

// SQLite lists a virtual table with the type "table" as well, so the statement that made it is
// looked at too; simplified() evens out its spacing first. A missing name or a failed query counts
// as not plain.
bool isPlainTable(QSqlDatabase &db, const QString &name)
{
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT type, sql FROM sqlite_master WHERE name = ?"));
    query.addBindValue(name);
    return query.exec() && query.next() && query.value(0).toString() == QLatin1String("table")
        && !query.value(1).toString().simplified().startsWith(QLatin1String("CREATE VIRTUAL"), Qt::CaseInsensitive);
}

// The columns of a table that hold stored values (a computed column runs
// the file's own expression when read: it counts as missing).
QStringList storedColumns(QSqlDatabase &db, const QString &table)
{
    QStringList columns;
    QSqlQuery query(db);
    if (query.exec(QStringLiteral("PRAGMA table_xinfo(%1)").arg(table))) {
        while (query.next()) {
            if (query.value(6).toInt() == 0)
                columns.append(query.value(1).toString().toLower());
        }
    }
    return columns;
}

// The first rowid after `after` from which the answers can be read again,
// past a page that cannot: the gap doubles until a read works, then halves
// back to the first start that works.
std::optional<qint64> readableAfter(QSqlDatabase &db, qint64 after)
{
    QSqlQuery probe(db);
    probe.prepare(QStringLiteral("SELECT rowid FROM answers WHERE rowid > ? ORDER BY rowid LIMIT 1"));
    auto works = [&](qint64 from) {
        probe.bindValue(0, from);
        // Finding no row without an error counts as working, so a search that runs past the last
        // answer ends there.
        const bool ok = probe.exec() && (probe.next() || !probe.lastError().isValid());
        probe.finish();
        return ok;
    };
    // Rowids run over the whole signed range, so the distances from `after`
    // are counted unsigned: the room up to the largest rowid needs all 64 bits.
    const quint64 room = quint64(std::numeric_limits<qint64>::max()) - quint64(after);
    if (room == 0)
        return std::nullopt;
    // Unsigned addition wraps, so a negative start comes out right: -5 and a distance of 8 give 3.
    auto at = [after](quint64 distance) { return qint64(quint64(after) + distance); };
    quint64 step = 1;
    while (!works(at(step))) {
        // Another doubling would pass the largest rowid, so the search gives up.
        if (step > room / 2)
            return std::nullopt;
        step *= 2;
    }
    // The start at `failing` does not work and the one at `working` does, and the halving keeps it
    // so. If starts work from distance 5 on, 1, 2 and 4 fail and 8 works; then 6 and 5 work, and 5
    // is returned.
    quint64 failing = step / 2, working = step;
    while (working - failing > 1) {
        const quint64 middle = failing + (working - failing) / 2;
        (works(at(middle)) ? working : failing) = middle;
    }
    return at(working);
}

} // namespace

namespace StoreRows {

// copyAnswers() binds these to InsertAnswer by position, so the order here and the statement's
// must change together.
QVariantList values(const KeptAnswer &a)
{
    return {a.atMs, int(a.script), a.kana, a.given, int(a.right), int(a.hinted), a.responseMs, int(a.graded)};
}

// An ungraded answer stays on record but leaves the memory as it was. Each result is the input for
// the next answer, so answers must come in order of time.
MemoryState afterAnswer(const MemoryState &memory, const KeptAnswer &a)
{
    if (!a.graded)
        return memory;
    return MemoryModel::answered(memory, a.atMs, MemoryModel::grade(a.right, a.hinted, std::chrono::milliseconds(a.responseMs)));
}

QString answersProblem(QSqlDatabase &source)
{
    if (!isPlainTable(source, QStringLiteral("answers")))
        return QStringLiteral("no answers table");
    const QStringList columns = storedColumns(source, QStringLiteral("answers"));
    // The column graded is not asked for: copyAnswers() takes each answer as graded where it is
    // missing.
    for (const char *name : {"at_ms", "script", "kana", "given", "right", "hinted", "response_ms"}) {
        if (!columns.contains(QLatin1String(name)))
            return QStringLiteral("no stored column %1 in answers").arg(QLatin1String(name));
    }
    QSqlQuery query(source);
    // Fetches no row, but SQLite must still prepare the statement, which shows whether the table
    // has the rowid that the copy walks along.
    if (!query.exec(QStringLiteral("SELECT rowid FROM answers LIMIT 0")))
        return query.lastError().text();
    return {};
}

// Copies in rowid order inside one transaction on the target. A write error undoes it all and
// returns zero counts. A read error does the same unless skipDamage is set; then the copy resumes
// past the damage and readError is returned along with the answers saved.
Copied copyAnswers(QSqlDatabase &source, QSqlDatabase &target, qint64 latestMs, bool skipDamage)
{
    Copied copied;
    const bool graded = storedColumns(source, QStringLiteral("answers")).contains(QLatin1String("graded"));
    QSqlQuery read(source), write(target);
    // Rows already read are not cached, so a long history does not pile up in memory.
    read.setForwardOnly(true);
    // A text too long to be an answer is never brought into the program.
    read.prepare(QStringLiteral("SELECT rowid, at_ms, script, kana,"
                                " CASE WHEN typeof(given) = 'text' AND length(given) <= %1 THEN given END,"
                                " right, hinted, response_ms, %2 FROM answers WHERE rowid > ? ORDER BY rowid")
                     .arg(LongestGiven)
                     .arg(graded ? QStringLiteral("graded") : QStringLiteral("1")));
    auto giveUp = [&](const QSqlQuery &query) {
        copied = {0, 0, {}, query.lastError().text()};
        QSqlQuery(target).exec(QStringLiteral("ROLLBACK"));
        return copied;
    };
    if (!write.exec(QStringLiteral("BEGIN")) || !write.prepare(InsertAnswer))
        return giveUp(write);
    // One read transaction spans the restarts below, so they go on in the same state of the file
    // even if another program writes to it.
    QSqlQuery snapshot(source);
    snapshot.exec(QStringLiteral("BEGIN"));
    // Rowids can be negative, so the walk starts from the lowest value and not from zero.
    std::optional<qint64> after = std::numeric_limits<qint64>::min();
    while (after) {
        read.bindValue(0, *after);
        bool whole = read.exec();
        while (whole && read.next()) {
            // Moved on before the answer is judged, so a restart neither repeats a copied row nor
            // counts a skipped one twice.
            after = read.value(0).toLongLong();
            const std::optional<KeptAnswer> answer = answerFrom(read, latestMs);
            if (!answer) {
                ++copied.skipped;
                continue;
            }
            const QVariantList values = StoreRows::values(*answer);
            for (int i = 0; i < values.size(); ++i)
                write.bindValue(i, values[i]);
            if (!write.exec()) {
                read.finish();
                snapshot.exec(QStringLiteral("COMMIT"));
                return giveUp(write);
            }
            ++copied.answers;
        }
        // next() returns false both at the end and on an error; only the error tells them apart.
        if (whole && !read.lastError().isValid())
            break;
        copied.readError = read.lastError().text();
        read.finish();
        // Without skipDamage, or with nothing readable further on, this becomes empty and ends the
        // loop.
        after = skipDamage ? readableAfter(source, *after) : std::nullopt;
    }
    read.finish();
    snapshot.exec(QStringLiteral("COMMIT"));
    if (!copied.readError.isEmpty() && !skipDamage) {
        QSqlQuery(target).exec(QStringLiteral("ROLLBACK"));
        return {0, copied.skipped, copied.readError, {}};
    }
    if (!write.exec(QStringLiteral("COMMIT")))
        return giveUp(write);
    return copied;
}

// Settings matter less than answers: a missing table or a failed statement is passed over without
// a report, and at most 100 rows are taken.
void copySettings(QSqlDatabase &source, QSqlDatabase &target)
{
    if (!isPlainTable(source, QStringLiteral("settings")))
        return;
    QSqlQuery read(source), write(target);
    if (!read.exec(QStringLiteral("SELECT name, value FROM settings WHERE typeof(name) = 'text' AND typeof(value) = 'text'"
                                  " AND length(name) <= %1 AND length(value) <= %1 LIMIT 100").arg(LongestSetting))
        || !write.prepare(QStringLiteral("INSERT OR REPLACE INTO settings (name, value) VALUES (?, ?)")))
        return;
    while (read.next()) {
        // The mark belongs to the file that was forgotten; a fresh copy must not start out with
        // it.
        if (read.value(0).toString() == ForgottenMark)
            continue;
        write.bindValue(0, read.value(0));
        write.bindValue(1, read.value(1));
        write.exec();
    }
}

// Works each memory out again from the answers, by time and then id, and replaces the whole memory
// table. Returns an empty string on success, else the error's text.
QString replayMemory(QSqlDatabase &db)
{
    std::array<std::array<MemoryState, KanaCount>, 3> memory{};
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT at_ms, script, kana, right, hinted, response_ms, graded FROM answers"
                                   " ORDER BY at_ms, id")))
        return query.lastError().text();
    while (query.next()) {
        KeptAnswer a;
        a.atMs = query.value(0).toLongLong();
        a.script = DrillScript(query.value(1).toInt());
        a.kana = query.value(2).toInt();
        a.right = query.value(3).toBool();
        a.hinted = query.value(4).toBool();
        a.responseMs = query.value(5).toInt();
        a.graded = query.value(6).toBool();
        const int script = query.value(1).toInt();
        // Checked before the indexing below, since both numbers come from the table.
        if (script < 0 || script >= int(memory.size()) || a.kana < 0 || a.kana >= KanaCount)
            continue;
        MemoryState &m = memory[size_t(script)][size_t(a.kana)];
        m = afterAnswer(m, a);
    }
    if (query.lastError().isValid())
        return query.lastError().text();
    // The read must be over before the same query object is used for writing.
    query.finish();
    if (!query.exec(QStringLiteral("BEGIN")) || !query.exec(QStringLiteral("DELETE FROM memory"))
        || !query.prepare(QStringLiteral("INSERT INTO memory (script, kana, stability, difficulty, last_ms)"
                                         " VALUES (?, ?, ?, ?, ?)")))
        return query.lastError().text();
    for (size_t script = 0; script < memory.size(); ++script) {
        for (size_t kana = 0; kana < memory[script].size(); ++kana) {
            const MemoryState &m = memory[script][kana];
            // A state that is still new gets no row; memories() returns a default state for a kana
            // without one.
            if (m.isNew())
                continue;
            const QVariantList values{int(script), int(kana), m.stability, m.difficulty, m.lastAnswerMs};
            for (int i = 0; i < values.size(); ++i)
                query.bindValue(i, values[i]);
            if (!query.exec()) {
                const QString error = query.lastError().text();
                QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
                return error;
            }
        }
    }
    if (!query.exec(QStringLiteral("COMMIT")))
        return query.lastError().text();
    return {};
}

} // namespace StoreRows
