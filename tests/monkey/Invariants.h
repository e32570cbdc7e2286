// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DrillOracle.h"
#include "ExpectedPictures.h"
#include "ProgramView.h"
#include "rules/Clock.h"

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
// - at most one window besides the main window takes input, a drill's
//   review aside, which stands beside its drill and closes with it;
// - every click in a drill has the verdict DrillOracle expects of it;
// - a drill's pool is the romaji of its ticked rows (of the rows ticked when
//   its window closed, while none is open), and only their buttons work;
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
    // artworkDir: the source tree's resources folder, whose pictures the
    // windows must show.
    Invariants(TSimpleForm &main, const QStringList &warnings, const QString &artworkDir, QObject *parent = nullptr);

    // Whatever kept the invariants from being set up, or an empty string.
    QString problem() const { return m_expected.problem(); }
    // The kana the monkey saw drawn last in a drill, for it to answer.
    std::optional<int> kanaOnDisplay(int twin) const { return m_oracle.kanaOnDisplay(twin); }

    // A command has made a window and is about to show it.
    QString windowLaunched(QWidget *window);
    // After a step.  `settled`: control is back in the test's own loop with
    // no window in front, when every closed window must be gone.
    QString check(qint64 step, bool settled);
    // After the last step, once every window has been closed.
    QString checkAllClosed(qint64 step);

    struct Tally
    {
        qint64 siBoxes = 0;
        qint64 cards = 0;
        qint64 reveals = 0;
        qint64 searchesFound = 0;
    };
    const Tally &tally() const { return m_tally; }
    const DrillOracle::Tally &drillTally() const { return m_oracle.tally(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static KanaFacts::RowSet tickedRows(const TSimpleDrillFrm *drill);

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
    void checkDrill(int twin, TSimpleDrillFrm *drill, bool blocked);
    void checkDrillWindow(int twin, TSimpleDrillFrm *drill);
    void checkClassic(TClassicModeFrm *classic);
    void checkSearch(TSearchModeFrm *search);
    void checkNothingLeftBehind(qint64 step, bool final);

    TSimpleForm &m_main;
    const QStringList &m_warnings;
    ExpectedPictures m_expected;
    DrillOracle m_oracle;
    QString m_wrong;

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
