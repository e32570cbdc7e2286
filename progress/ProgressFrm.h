// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/ProgressStore.h"
#include "ui/FormWPed.h"

#include <QKeySequence>
#include <QList>

#include <array>

class HistoryChart;
class ProgressKeeper;
class QCheckBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class RecallCell;
class RecallGrid;

// The Progress window: what Torvelin knows of the learner, and what to
// drill next.
//  - For each script a gojuon grid of the 46 kana, each coloured by its
//    recall now with the figure written on it; hovering or focusing a cell
//    shows all that is known of the kana.
//  - The last thirty days drawn (answers and share right each day), the
//    days practised in a row, and how many kana are due now in each script.
//  - "Drill what is due" and "Drill the ten weakest" for each script, the
//    due-first choice of the drills, and the commands that keep, forget,
//    export and import the learner's progress.
//
// It reads everything through the keeper it is given.  While progress is
// not kept it reads and stores nothing: it says how keeping starts, and
// offers to.
class TProgressFrm : public TFormWallPapered
{
    Q_OBJECT

public:
    // The key that opens the window from the main window and the drills.
    static constexpr QKeyCombination OpenKey{Qt::Key_F9};

    explicit TProgressFrm(ProgressKeeper &keeper, QWidget *parent = nullptr);
    ~TProgressFrm() override;

    ProgressKeeper &keeper() const { return m_keeper; }
    RecallGrid *grid(DrillScript script) const { return m_grids[int(script)]; }
    HistoryChart *history() const { return m_history; }
    // True while the window says how keeping progress starts.
    bool showsEmptyState() const;
    // The kana each drill button would drill now.
    QList<int> dueKana(DrillScript script) const;
    QList<int> weakestKana(DrillScript script) const;

public Q_SLOTS:
    // Everything shown again from the keeper (after progress changed).
    void showProgress();
    void keepProgress();
    // Asks once, then deletes every kept answer.
    void forgetProgress();
    void exportTo(const QString &file);
    // Refuses a file that is not a progress file this program can read;
    // otherwise asks once, then replaces the kept progress with it.
    void importFrom(const QString &file);

Q_SIGNALS:
    // The learner asked to drill these kana (catalogue indexes, gojuon
    // order) of a script; `what` names them for the drill's title.
    void drillRequested(DrillScript script, QList<int> kana, QString what);

protected:
    // The questions and answers the window puts to the learner: message
    // boxes and file dialogs, which a test answers without showing them.
    virtual bool confirm(const QString &question, const QString &yes);
    virtual QString chooseFile(bool saving);
    virtual void tell(const QString &message);

    void lookChanged() override;

private:
    // The window's content, built.
    QWidget *buildLayout();
    QWidget *buildEmptyPage();
    QWidget *buildProgressPage();
    QWidget *buildScript(DrillScript script);
    QPushButton *addButton(const char *name, const QString &caption, const QString &description);
    void showCell(RecallCell *cell);
    void drill(DrillScript script, bool weakest);
    void askExport();
    void askImport();
    QString scriptSummary(DrillScript script) const;

    ProgressKeeper &m_keeper;
    bool m_acting = false; // the window is keeping, forgetting or importing
    std::array<QList<KanaProgress>, 2> m_facts;
    qint64 m_now = 0;
    LearnerDays m_calendar = LearnerDays::local();
    QStackedWidget *m_pages = nullptr;
    std::array<RecallGrid *, 2> m_grids{};
    std::array<QLabel *, 2> m_summaries{};
    std::array<QPushButton *, 2> m_drillDue{};
    std::array<QPushButton *, 2> m_drillWeakest{};
    HistoryChart *m_history = nullptr;
    QLabel *m_historySummary = nullptr;
    QLabel *m_details = nullptr;
    QCheckBox *m_dueFirst = nullptr;
    QPushButton *m_forget = nullptr;
    QPushButton *m_export = nullptr;
    QPushButton *m_import = nullptr;
};
