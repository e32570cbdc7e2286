// SPDX-License-Identifier: GPL-3.0-or-later
// What the Progress window and the drills read back.
#include "sqlstore/SqlProgressStore.h"

#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>

// Turns the tables of the open database into plain values for display and drilling, and writes
// single settings back. Each read starts from an empty or zeroed result and returns it as far as
// it got when the store is closed or a query fails, so the result alone does not tell an error
// from a lack of progress. The reads for one script are indexed by kana number, facts() building
// on memories(), while days() lays minute totals onto day boundaries the caller supplies.
std::array<MemoryState, KanaCount> SqlProgressStore::memories(DrillScript script) const
{
    std::array<MemoryState, KanaCount> all{};
    if (!isOpen())
        return all;
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("SELECT kana, stability, difficulty, last_ms FROM memory WHERE script = ?"));
    query.addBindValue(int(script));
    if (!query.exec())
        return all;
    while (query.next()) {
        const int kana = query.value(0).toInt();
        // The number comes from the file and indexes a fixed array, so a row outside the range is
        // passed over.
        if (kana >= 0 && kana < int(all.size()))
            all[kana] = {query.value(1).toDouble(), query.value(2).toDouble(), query.value(3).toLongLong()};
    }
    return all;
}

QList<KanaProgress> SqlProgressStore::facts(DrillScript script) const
{
    QList<KanaProgress> all;
    if (!isOpen())
        return all;
    const std::array<MemoryState, KanaCount> memory = memories(script);
    // Each kana gets its entry before the totals are read: the position in the list is the kana
    // number, and a kana without answers still appears, with zeros.
    for (int kana = 0; kana < int(memory.size()); ++kana)
        all.append({kana, memory[kana], 0, 0, 0, 0, 0, {}});

    QSqlQuery query(m_db);
    // The running totals of each answer kept (see the schema's fourth step).
    query.prepare(QStringLiteral("SELECT kana, answers, right, response_ms * 1.0 / answers, best_ms, last_ms"
                                 " FROM kana_totals WHERE script = ?"));
    query.addBindValue(int(script));
    if (query.exec()) {
        while (query.next()) {
            const int kana = query.value(0).toInt();
            if (kana < 0 || kana >= all.size())
                continue;
            KanaProgress &f = all[kana];
            f.answers = query.value(1).toInt();
            f.right = query.value(2).toInt();
            // The SQL multiplies by 1.0 to avoid an integer division: 2500 ms over 3 answers come
            // as 833.33 and are rounded to 833 here.
            f.averageMs = qRound(query.value(3).toDouble());
            f.bestMs = query.value(4).toInt();
            f.lastSeenMs = query.value(5).toLongLong();
        }
    }
    // Appending keeps the order of the rows, so each takenFor list starts with the text counted
    // most often; the lower first_id settles a tie.
    query.prepare(QStringLiteral("SELECT kana, given FROM taken_for WHERE script = ?"
                                 " ORDER BY kana, answers DESC, first_id"));
    query.addBindValue(int(script));
    if (query.exec()) {
        while (query.next()) {
            const int kana = query.value(0).toInt();
            if (kana >= 0 && kana < all.size())
                all[kana].takenFor.append(query.value(1).toString());
        }
    }
    return all;
}

// Entry i of dayStartsMs starts day firstDay + i and the last entry only ends the last day, so two
// entries make one day. They must ascend for the search below. A day without a minute row is left
// out of the result.
QList<DayTally> SqlProgressStore::days(qint64 firstDay, const QList<qint64> &dayStartsMs) const
{
    QList<DayTally> all;
    if (!isOpen() || dayStartsMs.size() < 2)
        return all;
    // Counted by the minute and the minutes laid onto the days given: every
    // time zone's offset is whole minutes, so no minute straddles two days,
    // and the SQL does no time-zone arithmetic.
    QSqlQuery query(m_db);
    // Each minute's tally is kept beside the answers (the schema's fourth
    // step); the minutes that start inside the days are theirs.
    auto minuteFrom = [](qint64 ms) { return ms >= 0 ? (ms + 59999) / 60000 : -(-ms / 60000); };
    // Both bounds round up to a minute's start: 120000 gives minute 2, 120001 gives 3, and -90000
    // gives -1.
    query.prepare(QStringLiteral("SELECT minute, answers, right FROM minute_totals"
                                 " WHERE minute >= ? AND minute < ? ORDER BY minute"));
    query.addBindValue(minuteFrom(dayStartsMs.constFirst()));
    query.addBindValue(minuteFrom(dayStartsMs.constLast()));
    if (!query.exec())
        return all;
    while (query.next()) {
        const qint64 at = query.value(0).toLongLong() * 60000;
        // With day starts 0, 86400000 and 172800000, a minute at 90000000 finds the third entry,
        // so after is 2 and the day is firstDay + 1.
        const qsizetype after = std::upper_bound(dayStartsMs.begin(), dayStartsMs.end(), at) - dayStartsMs.begin();
        const qint64 day = firstDay + std::clamp<qsizetype>(after - 1, 0, dayStartsMs.size() - 2);
        // The minutes come in ascending order, so those of one day are adjacent and comparing with
        // the last entry is enough.
        if (all.isEmpty() || all.constLast().day != day)
            all.append({day, 0, 0});
        all.last().answers += query.value(1).toInt();
        all.last().right += query.value(2).toInt();
    }
    return all;
}

int SqlProgressStore::answerCount() const
{
    if (!isOpen())
        return 0;
    QSqlQuery query(m_db);
    if (query.exec(QStringLiteral("SELECT count(*) FROM answers")) && query.next())
        return query.value(0).toInt();
    return 0;
}

QString SqlProgressStore::setting(const QString &name) const
{
    if (!isOpen())
        return {};
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("SELECT value FROM settings WHERE name = ?"));
    query.addBindValue(name);
    if (query.exec() && query.next())
        return query.value(0).toString();
    return {};
}

StoreStatus SqlProgressStore::setSetting(const QString &name, const QString &value)
{
    if (!isOpen())
        return {StoreStatus::NotKept, {}};
    if (m_readOnly)
        return {StoreStatus::NewerVersion, {}};
    QSqlQuery query(m_db);
    // A name already there has its value replaced in place, which relies on name being unique in
    // the table.
    query.prepare(QStringLiteral("INSERT INTO settings (name, value) VALUES (?, ?)"
                                 " ON CONFLICT (name) DO UPDATE SET value = excluded.value"));
    query.addBindValue(name);
    query.addBindValue(value);
    if (!query.exec())
        return failure(query);
    return {};
}
