// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pictures/KanaPictures.h"
#include "store/ProgressStore.h"

#include <QList>
#include <QObject>
#include <QString>

class DrillState;
class ProgressKeeper;
class QWidget;

// A drill window's part in the learner's progress: it hands every answer of
// the run to the keeper it is given, weighs the next draw when "due first" is on,
// and shows that choice in the window's title.  Answers by ear are kept as
// their own kind (DrillScript::ByEar), whichever drill heard them.
//
// Each showing of a kana is one review of its memory, graded by its first
// answer: a wrong click is Again, a right one after a hint Hard.  The clicks
// after it (a showing lasts until it is answered right) are kept as
// answers, but not graded: a learner who clicks three wrong captions before
// the right one has forgotten the kana once, not three times.
//
// An answer is written after the window has painted what the answer
// changed (the next kana, the Wrong counter): the learner never waits on
// the disk.  The write is queued behind the paint the answer asked for,
// which Qt posts at low priority, by posting it at that same priority; an
// answer still waiting when the window goes is written then.
class DrillProgress : public QObject
{
    Q_OBJECT

public:
    DrillProgress(DrillState &state, KanaPictureSet::Script script, ProgressKeeper &keeper, QWidget *window);
    ~DrillProgress() override;

    static DrillScript scriptOf(KanaPictureSet::Script script);
    DrillScript script() const { return m_script; }
    ProgressKeeper &keeper() const { return m_keeper; }

    // The window's title without the due-first mark.
    void setTitle(const QString &title);

    // Start: the answers held for the previous run are not this one's.
    void runStarted();
    // Before each draw: the weights of "due first", or none when it is off.
    void beforeDraw();
    // The drill has just counted an answer: the record's last one is kept.
    void answered();
    // The key's switch of "due first"; a tooltip at `where` says which way
    // it went.
    void toggleDueFirst(QWidget *where);

    // The title of a window drawing the due kana first, and what the
    // switch says on and off.
    static QString dueFirstTitle(const QString &title);
    static QString dueFirstOnText();
    static QString dueFirstOffText();

    // Answers counted and not yet handed to the keeper.
    qsizetype pending() const { return m_pending.size(); }

protected:
    bool event(QEvent *event) override;

private:
    void showTitle();
    void writePending();

    DrillState &m_state;
    DrillScript m_script;
    ProgressKeeper &m_keeper;
    QWidget *m_window;
    QString m_title;
    QList<KeptAnswer> m_pending;
    bool m_posted = false;
};
