// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "kana/GenLibsUnt.h"
#include "rules/MemoryModel.h"

#include <QList>
#include <QString>
#include <QtPlugin>

#include <array>

// The ways a kana is drilled, each with its own memory of a kana: read in
// either script, or heard (the listening mode of either drill, answered in
// romaji, where the script shown does not matter).
enum class DrillScript : int { Hiragana = 0, Katakana = 1, ByEar = 2 };

// One drill answer as it is kept.
struct KeptAnswer
{
    qint64 atMs = 0; // wall clock, milliseconds since the epoch
    DrillScript script = DrillScript::Hiragana;
    int kana = 0; // catalogue index
    QString given;
    bool right = false;
    bool hinted = false;
    bool graded = true; // false for a later answer to the same showing: kept, but not a review of the kana's memory
    int responseMs = 0; // on the drill's clock

    friend bool operator==(const KeptAnswer &, const KeptAnswer &) = default;
};

// What a store operation came to, as a value a window can put in words
// (ProgressMessages), never an exception or a database's own text alone.
struct StoreStatus
{
    enum Code {
        Ok,
        NotKept,        // no progress is kept: nothing was read or written
        NoDriver,       // the program's SQLite driver is missing
        NewerVersion,   // made by a newer Torvelin: opened read-only
        MovedAside,     // damaged: moved aside, a fresh one started
        Recovered,      // damaged: moved aside, every readable answer carried into a fresh one
        ForeignFile,    // another program's file where progress is kept: moved aside, a fresh one started
        Forgotten,      // another copy of the program forgot the progress: this one keeps nothing now
        OwnFile,        // an export target that is one of the files the program keeps progress in
        CannotWrite,    // full disk, read-only folder, file-size limit
        NotProgressFile,// an import that is not a Torvelin progress file
        NewerFile,      // an import made by a newer Torvelin
        DamagedFile,    // an import that fails its check
        Failed,         // anything else; detail says what
    };
    Code code = Ok;
    QString detail; // a path moved aside to, or the database's own words

    bool ok() const { return code == Ok; }
};

// Everything kept about one kana in one script, for the Progress window.
struct KanaProgress
{
    int kana = 0;
    MemoryState memory;
    int answers = 0;
    int right = 0;
    int averageMs = 0;
    int bestMs = 0; // fastest right answer; 0 when never right
    qint64 lastSeenMs = 0;
    QList<QString> takenFor; // captions wrongly answered for it, most often first
};

// Answers on one day of the learner's calendar.
struct DayTally
{
    qint64 day = 0; // the learner's day (LearnerDays), by its date: days since 1 January 1970
    int answers = 0;
    int right = 0;
};

// Where a learner's progress is kept.  The program does not link the
// database: the store lives in a plugin (sqlstore/) that ProgressKeeper
// loads the first time progress is kept or found, so a learner who keeps
// nothing never loads Qt SQL.  Every call returns plain values.
class ProgressStore
{
public:
    virtual ~ProgressStore() = default;

    // Opens the database at `file`, creating it when `create` (and the file
    // is missing).  A damaged file is moved aside and a fresh one started
    // (MovedAside); a newer one is opened read-only (NewerVersion).
    virtual StoreStatus open(const QString &file, bool create, qint64 nowMs) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    virtual bool isReadOnly() const = 0;

    // Keeps one answer and the kana's new memory, in one transaction.
    virtual StoreStatus record(const KeptAnswer &answer) = 0;

    virtual std::array<MemoryState, KanaCount> memories(DrillScript script) const = 0;
    virtual QList<KanaProgress> facts(DrillScript script) const = 0;
    // Answers per day of the days that begin at `dayStartsMs` (the last
    // moment ends the last day), the first of them `firstDay`: the caller's
    // calendar draws the days, the store only counts.  Days with no answer
    // are left out.
    virtual QList<DayTally> days(qint64 firstDay, const QList<qint64> &dayStartsMs) const = 0;
    virtual int answerCount() const = 0;

    virtual QString setting(const QString &name) const = 0;
    virtual StoreStatus setSetting(const QString &name, const QString &value) = 0;

    // One copy a day into the backups folder, the last seven kept.
    virtual StoreStatus backUpDaily(qint64 nowMs) = 0;
    virtual StoreStatus exportTo(const QString &file) = 0;
    // Checks `file` without changing anything: is it a Torvelin progress
    // file this program can read?
    virtual StoreStatus checkImport(const QString &file) const = 0;
    // Replaces the kept progress with the answers of `file` that make
    // sense, the current progress kept as a backup first (until the next
    // import).  Each kana's memory is worked out again from those answers.
    virtual StoreStatus importFrom(const QString &file, qint64 nowMs) = 0;
    // Closes and deletes the database, its journal and its backups.  Another
    // copy of the program that holds the database keeps nothing after it.
    virtual StoreStatus forget() = 0;
};

#define TorvelinProgressStore_iid "org.example.torvelin.ProgressStore/1"
Q_DECLARE_INTERFACE(ProgressStore, TorvelinProgressStore_iid)
