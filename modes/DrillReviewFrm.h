// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "modes/DrillKeyboard.h"
#include "pictures/KanaPictures.h"
#include "ui/FormWPed.h"

#include <QKeyCombination>

#include <functional>

class DrillRecord;
class DrillState;
class ProgressKeeper;
class QKeyEvent;
class QLabel;
class QScrollArea;
class QWidget;

// The review of a drill's run, opened from the drill: each kana missed with
// its picture, its romaji and what was answered instead (what was heard, in
// a run by ear); the kana taken for
// one another, the most frequent first; the kana hinted; and the slowest
// right answers with their times.
//
// The review belongs to the drill: it stands beside it, the window manager
// lists it as the drill's, and it closes with it.  While open it follows the
// run, so an answer given in the drill shows in it at once.  The drill shows
// nothing of it until asked: a click on the Wrong or the Hint counter, or the
// review's key.
//
// The keys that scroll it and reach its Close button are its own; the
// drill's keys typed in it go on to the drill, so that letters typed after
// the review opened still answer.
class TDrillReviewFrm : public TFormWallPapered
{
    Q_OBJECT

public:
    // The review's key in the drill.
    static constexpr QKeyCombination Key = DrillKeyboard::ReviewKey;
    // The slowest right answers shown.
    static constexpr int SlowestShown = 4;

    // drillName is the drill's script as its title shows it ("Hiragana");
    // progress is the drill's keeper, which the review's foot keeps with.
    TDrillReviewFrm(const DrillState &state, KanaPictureSet::Script script, const QString &drillName,
                    ProgressKeeper &progress, QWidget *drill);

    // Brings the drill's review to the front: the one already open, or a new
    // one beside the drill.
    static TDrillReviewFrm *showFor(QWidget *drill, const DrillState &state, KanaPictureSet::Script script,
                                    const QString &drillName, ProgressKeeper &progress);

    // Lets a click on one of the drill's counters call open: the counter
    // shows a pointing hand, and its tooltip names the key as well.
    static void openOnClick(QWidget *counter, std::function<void()> open);

    // The one line of a run with no answer yet.
    static QString noAnswerText();
    // The line over the entries of a run with answers: how many, how many
    // by ear, right and wrong.
    static QString summaryText(const DrillRecord &record);

Q_SIGNALS:
    // From its progress row (ReviewProgressRow): a drill of the run's
    // misses, the Progress window.  The drill passes both on.
    void missesWanted(const QList<int> &kana);
    void progressRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    void buildFrame();
    // Shows the record as it stands now.
    void showRecord();
    static bool forDrill(const QKeyEvent &event);

    const DrillState &m_state;
    const KanaPictureSet &m_pictures;
    ProgressKeeper &m_progress;
    QLabel *m_summary = nullptr;
    QScrollArea *m_entries = nullptr;
};
