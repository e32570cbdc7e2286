// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/ProgressStore.h"

#include <QSqlDatabase>
#include <QVariantList>

// Answers carried from one progress database into another (an import, the
// readable rest of a damaged file) and each kana's memory worked out from
// them.  Only rows are read from the other file, never its schema: a trigger,
// a view or a figure it brings goes no further.
namespace StoreRows {

// Written into the database by Forget before its files go, so that another
// copy of the program still holding them finds out at its next answer.
inline constexpr QLatin1StringView ForgottenMark{"store.forgotten"};

inline constexpr QLatin1StringView InsertAnswer{
    "INSERT INTO answers (at_ms, script, kana, given, right, hinted, response_ms, graded)"
    " VALUES (?, ?, ?, ?, ?, ?, ?, ?)"};
QVariantList values(const KeptAnswer &answer);

// The kana's memory after an answer: an answer that is not graded leaves it.
MemoryState afterAnswer(const MemoryState &memory, const KeptAnswer &answer);

// Why the answers table of `source` cannot be read as a progress file's
// (missing, a view, a column missing or computed); empty when it can.
QString answersProblem(QSqlDatabase &source);

struct Copied
{
    int answers = 0; // rows carried over
    int skipped = 0; // rows read that make no sense
    QString readError;  // why reading stopped short; empty when every row was read
    QString writeError; // why the target took nothing
};

// Copies the answers of `source` that make sense (a known kana and script,
// a time from 2000 up to `latestMs`, a short text, right, hint and graded as
// 0 or 1, a response time under an hour) into `target`, in one transaction
// of the target's, read in one snapshot of the source's.  `skipDamage` reads
// past pages that cannot be read, carrying every row that can; otherwise the
// first such page stops the copy and the target takes nothing.
Copied copyAnswers(QSqlDatabase &source, QSqlDatabase &target, qint64 latestMs, bool skipDamage);

// The learner's choices kept with the progress that make sense, copied the
// same way; a settings table that cannot be read brings none.
void copySettings(QSqlDatabase &source, QSqlDatabase &target);

// Each kana's memory again from the answers of `db`, graded ones only, in
// time order, as each answer would have changed it when kept.  Empty, or
// the database's words for what failed.
QString replayMemory(QSqlDatabase &db);

} // namespace StoreRows
