// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Dice.h"
#include "Invariants.h"
#include "RandomText.h"

#include <QElapsedTimer>
#include <QMap>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>

#include <deque>
#include <functional>
#include <utility>

class QMenu;
class QSpinBox;
class TClassicModeFrm;
class TSearchModeFrm;
class TSimpleDrillFrm;
class TSimpleForm;

// The monkey: a seeded stream of random user input that goes everywhere a
// user can go, one step per turn of the event loop, with the invariants
// checked after every step.
//
// Input goes through the windowing system's path (QWindow events), as a real
// mouse and keyboard do, so a window behind a modal one is blocked as it is
// for a user.  A command shows its window with exec(); when a step opens such
// a nested loop and the loop waits for input, the next step runs inside it,
// and so on inside any loop opened from there.  Time passes as steps that
// only wait: they step the clock that the drills and Classic Mode run on and
// let the windows' timers go off for what fell due, so a fifteen-second card
// costs no fifteen seconds of the run.
//
// The first thing found wrong ends the run: the monkey closes every window
// again and reports the seed, the step and the steps before it.
class Monkey : public QObject
{
    Q_OBJECT

public:
    // Checks Qt's warnings too: whatever lands in `warnings` is a fault.
    // `clock` is the one the drills and Classic Mode run on; the monkey steps
    // it.  `artworkDir` holds the pictures the windows must show.
    Monkey(TSimpleForm &main, ManualClock &clock, quint64 seed, qint64 steps, const QStringList &warnings,
           const QString &artworkDir);

    void start();

    QString failure() const { return m_failure; }
    qint64 stepsRun() const { return m_step; }
    // The figures of the run: steps, rate, windows, what was done in them.
    QString summary() const;

Q_SIGNALS:
    void finished();

private:
    struct Choice
    {
        int weight;
        std::function<QString()> action;
    };

    // Driving.
    void scheduleNext();
    void aboutToBlock();
    void step();
    void windDown();
    void remember(qint64 step, const QString &did);
    void note(const QString &did) { remember(m_acting, did); }
    void fail(qint64 step, const QString &why);
    void launched(QWidget *window);

    // Choosing.
    QString act();
    QList<Choice> choicesFor(QWidget *window);
    QList<Choice> drillChoices(TSimpleDrillFrm *drill);
    QList<Choice> classicChoices(TClassicModeFrm *classic);
    QList<Choice> searchChoices(TSearchModeFrm *search);

    // The actions; each returns what it did.
    QString clickCommandButton();
    QString triggerCommand();
    QString clickMenuItem(QMenu *menu);
    QString clickNamed(QWidget *window, const QString &name);
    QString clickWidget(QWidget *widget, const QString &what);
    QString clickAt(QWidget *window, QPoint at, Qt::MouseButton button);
    QString doubleClickAt(QWidget *window, QPoint at);
    QString dragIn(QWidget *window);
    QString moveMouse(QWidget *window);
    QString pressKey(QWidget *window);
    QString editingKey(QWidget *window);
    QString typeKeys(QWidget *window, const QString &text);
    QString typeInto(QWidget *edit);
    QString clickSpinArrow(QSpinBox *spin);
    QString wheelOver(QWidget *widget);
    QString clickBlockedWindow();
    QString closeWindow(QWidget *window);
    QString resizeWindow(QWidget *window);
    QString waitForTheQuiz(TClassicModeFrm *classic);
    QString letTimePass(int ms);
    void fireDueTimers();

    static QRect onScreen(const QWidget *window);
    QPoint randomPoint(const QWidget *window);
    Qt::MouseButton randomButton();
    Qt::KeyboardModifiers randomModifiers();

    TSimpleForm &m_main;
    ManualClock &m_time;
    Clock::TimePoint m_nextTempoTick{};
    const quint64 m_seed;
    const qint64 m_steps;
    Dice m_dice;
    RandomText m_text;
    Invariants m_invariants;
    QElapsedTimer m_clock;
    qint64 m_elapsedMs = 0;

    qint64 m_step = 0;
    qint64 m_acting = 0;   // the step whose input is going in
    int m_depth = 0;       // steps under way, one inside the other
    int m_deepest = 0;
    bool m_pending = false; // the next step is already on its way
    int m_windDownTurns = 0;
    QString m_failure;
    std::deque<std::pair<qint64, QString>> m_recent;

    QMap<QString, int> m_opened;
    struct
    {
        qint64 longPastes = 0;
        qint64 closedMidAction = 0;
        qint64 playDuringFill = 0;
        qint64 stopDuringFill = 0;
        qint64 closeDuringFill = 0;
        qint64 waitedMs = 0;
    } m_tally;
};
