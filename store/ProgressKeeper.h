// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/ProgressStore.h"

#include <QHash>
#include <QObject>

#include <functional>

// The learner's progress as the windows see it: whether it is kept, each
// answer handed to it, what is known of each kana, and the learner's choice
// of "due first".
//
// Keeping is the learner's choice, and the database file's presence is that
// choice: start-up only looks whether the file is there (and loads the store
// after the first paint when it is).  Without it nothing is read or written;
// the answers of the runs on screen are held in memory, so that keeping
// chosen mid-run keeps the run already on screen.  When the store fails
// (a full disk, a read-only folder) the learner is told once and the drills
// go on as if progress were not kept.
class ProgressKeeper : public QObject
{
    Q_OBJECT

public:
    using StoreLoader = std::function<ProgressStore *()>;
    using WallClock = std::function<qint64()>; // milliseconds since the epoch

    ProgressKeeper(StoreLoader loader, QString file, WallClock clock, QObject *parent = nullptr);
    ~ProgressKeeper() override;

    // The program's keeper: the database in the application's data folder,
    // the store loaded from the plugin beside the program.  The shell hands
    // it to the windows it opens.
    static ProgressKeeper &instance();
    static QString defaultFile();
    static StoreLoader pluginLoader(const QStringList &folders);
    static QStringList pluginFolders();

    QString file() const { return m_file; }
    qint64 now() const { return m_clock(); }

    // Opens the database when the learner chose to keep progress before.
    void openIfKept();
    bool isKept() const;
    bool isReadOnly() const;
    // The learner chooses to keep progress: the database is made, and the
    // answers of the runs on screen go into it.
    bool keep();
    // Deletes the database, its log and its backups.
    bool forget();

    // A drill run starts in a script: its held answers are the new run's.
    void runStarted(DrillScript script);
    void record(const KeptAnswer &answer);

    std::array<MemoryState, 46> memories(DrillScript script) const;
    QList<KanaProgress> facts(DrillScript script) const;
    QList<DayTally> days(qint64 firstDay, const QList<qint64> &dayStartsMs) const;
    int answerCount() const;
    // Each kana's chance in a due-first draw: 1 - its recall now, and 1 for
    // a kana never answered.
    std::array<double, 46> dueWeights(DrillScript script) const;

    bool dueFirst() const { return m_dueFirst; }
    void setDueFirst(bool on);

    StoreStatus exportTo(const QString &file);
    StoreStatus checkImport(const QString &file);
    StoreStatus importFrom(const QString &file);

    // A status in the words a learner reads.
    static QString message(const StoreStatus &status);

Q_SIGNALS:
    // Kept, forgotten, imported: whatever was shown of progress is stale.
    void changed();
    void answerKept(const KeptAnswer &answer);
    void dueFirstChanged(bool on);
    // Something the learner should be told, once.
    void problem(const QString &message);

private:
    ProgressStore *store();
    void settle(const StoreStatus &status);
    void tell(const StoreStatus &status);

    StoreLoader m_loader;
    QString m_file;
    WallClock m_clock;
    ProgressStore *m_store = nullptr;
    bool m_loaded = false;
    bool m_suspended = false; // a write failed: nothing more this session
    bool m_dueFirst = false;
    QHash<int, QList<KeptAnswer>> m_held; // by script, while nothing is kept
    QList<int> m_told;                    // status codes the learner heard of
};
