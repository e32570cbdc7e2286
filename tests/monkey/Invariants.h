// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ExpectedPictures.h"
#include "ProgramView.h"
#include "modes/Clock.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <array>

class QMessageBox;
class TClassicModeFrm;
class TSearchModeFrm;
class TSimpleDrillFrm;
class TSimpleForm;

// What the program promises whatever the user does, checked against what
// its windows show after every step of the monkey:
//
// - at most one window besides the main window takes input;
// - the drill counters are never negative and move by at most one per
//   click, or all go back to zero at Start;
// - a drill's pool is the romaji of its ticked rows (of the rows ticked when
//   its window closed, while none is open), and only their buttons work;
// - the target lies in 0 to 45, the picture shows it, and a hint marks its
//   button and no other;
// - Classic Mode is in one of its four states, and what it shows (romaji,
//   pictures, gauge, timer) fits that state;
// - the search pictures are those of the text, or blank;
// - the only message box is the katakana hint's "si";
// - a closed window is destroyed, not left behind with the main window;
// - Qt has nothing to warn about.
//
// Each check returns what is wrong, or an empty string.
class Invariants : public QObject
{
    Q_OBJECT

public:
    Invariants(TSimpleForm &main, const QStringList &warnings, QObject *parent = nullptr);

    // A command has made a window and is about to show it.
    QString windowLaunched(QWidget *window);
    // After a step of `clicks` clicks (a double-click is two).  `settled`:
    // control is back in the test's own loop with no window in front, when
    // every closed window must be gone.
    QString check(qint64 step, int clicks, bool settled);
    // After the last step, once every window has been closed.
    QString checkAllClosed(qint64 step);

    struct Tally
    {
        qint64 right = 0;
        qint64 wrong = 0;
        qint64 hints = 0;
        qint64 siBoxes = 0;
        qint64 cards = 0;
        qint64 reveals = 0;
        qint64 searchesFound = 0;
    };
    const Tally &tally() const { return m_tally; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Counts
    {
        int right = 0;
        int wrong = 0;
        int hint = 0;
    };
    static Counts countsOf(int twin);
    static KanaRowSet tickedRows(const TSimpleDrillFrm *drill);

    // Notes the first thing found wrong; describe() is called only then.
    template<class Describe>
    bool expect(bool ok, Describe &&describe)
    {
        if (!ok && m_wrong.isEmpty())
            m_wrong = describe();
        return ok;
    }

    void checkWindows();
    void checkMessageBox(QMessageBox *box);
    void checkDrill(int twin, TSimpleDrillFrm *drill, int clicks);
    void checkDrillWindow(int twin, TSimpleDrillFrm *drill, const Counts &before, const Counts &now);
    void checkClassic(TClassicModeFrm *classic);
    void checkSearch(TSearchModeFrm *search);
    void checkNothingLeftBehind(qint64 step, bool final);

    TSimpleForm &m_main;
    const QStringList &m_warnings;
    ExpectedPictures m_expected;
    QString m_wrong;

    std::array<Counts, ProgramView::TwinCount> m_counts;
    std::array<QStringList, ProgramView::TwinCount> m_pools;
    struct Launched
    {
        QPointer<QWidget> window;
        qint64 hiddenAt = -1; // the step that first saw it closed
    };
    QList<Launched> m_launched;
    QPointer<QMessageBox> m_lastBox;
    Clock::TimePoint m_lastCardStart{};
    Clock::TimePoint m_lastReveal{};
    Tally m_tally;
};
