// SPDX-License-Identifier: GPL-3.0-or-later
#include "Invariants.h"

#include "app/MainUnit.h"
#include "KanaFacts.h"
#include "modes/ClassicModeUnt.h"
#include "modes/DrillReviewFrm.h"
#include "modes/SearchModeUnt.h"
#include "modes/SimpleDrillFrm.h"
#include "modes/SimpleKataModeUnt.h"
#include "rules/DrillState.h"
#include "ui/FlatButton.h"
#include "ui/Gauge.h"
#include "ui/ImageControl.h"

#include <QCheckBox>
#include <QEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

using namespace ProgramView;

namespace {

QString names(const QList<QWidget *> &windows)
{
    QStringList names;
    for (const QWidget *window : windows)
        names << window->objectName();
    return names.join(u", ");
}

} // namespace

Invariants::Invariants(TSimpleForm &main, const QStringList &warnings, const QString &artworkDir, QObject *parent)
    : QObject(parent)
    , m_main(main)
    , m_warnings(warnings)
    , m_expected(artworkDir)
    , m_oracle(m_expected)
{
    for (int twin = 0; twin < TwinCount; ++twin)
        m_pools[twin] = stateOf(twin).AnswerPool();
}

KanaFacts::RowSet Invariants::tickedRows(const TSimpleDrillFrm *drill)
{
    KanaFacts::RowSet ticked;
    for (int r = 0; r < KanaFacts::Rows; ++r)
        ticked.set(r, child<QCheckBox>(drill, rowBoxName(r))->isChecked());
    return ticked;
}

QString Invariants::windowLaunched(QWidget *window)
{
    m_wrong.clear();
    m_launched.append({window});
    if (auto *drill = qobject_cast<TSimpleDrillFrm *>(window)) {
        window->installEventFilter(this);
        m_oracle.windowLaunched(drill);
    }
    // A command can only run while nothing covers the main window; a window
    // another one asks for (the Writing window from a kana picture) opens
    // over the window that asked, which stays open under it with its own
    // windows (a drill's review).
    QWidget *opener = window->parentWidget() == &m_main ? nullptr : window->parentWidget();
    for (QWidget *other : otherWindows(m_main)) {
        const bool opened = opener && (other == opener || opener->isAncestorOf(other));
        expect(other == window || qobject_cast<QMenu *>(other) || opened, [&] {
            return QStringLiteral("%1 was launched while %2 was open").arg(window->objectName(), other->objectName());
        });
    }
    return m_wrong;
}

// A drill window that closes leaves its pool behind: the romaji of the rows
// ticked at that moment, until the next window of the drill.
bool Invariants::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Hide) {
        const auto *drill = static_cast<TSimpleDrillFrm *>(watched);
        m_pools[twinOf(drill)] = KanaFacts::pool(tickedRows(drill));
    }
    return false;
}

QString Invariants::check(qint64 step, bool settled)
{
    m_wrong.clear();
    expect(m_warnings.isEmpty(), [&] { return QStringLiteral("Qt warned: %1").arg(m_warnings.join(u'\n')); });
    checkWindows();

    std::array<TSimpleDrillFrm *, TwinCount> drills{};
    for (QWidget *window : otherWindows(m_main)) {
        if (auto *drill = qobject_cast<TSimpleDrillFrm *>(window))
            drills[twinOf(drill)] = drill;
        else if (auto *classic = qobject_cast<TClassicModeFrm *>(window))
            checkClassic(classic);
        else if (auto *search = qobject_cast<TSearchModeFrm *>(window))
            checkSearch(search);
        else if (auto *box = qobject_cast<QMessageBox *>(window))
            checkMessageBox(box);
    }
    for (int twin = 0; twin < TwinCount; ++twin) {
        // The hint's "si" box lives until the hint is done, also for a
        // moment after it was answered: the hint is half done meanwhile.
        const bool hintUnderWay = drills[twin] && drills[twin]->findChild<QMessageBox *>(QString(), Qt::FindDirectChildrenOnly);
        checkDrill(twin, drills[twin], hintUnderWay);
    }
    if (settled)
        checkNothingLeftBehind(step, false);
    return m_wrong;
}

QString Invariants::checkAllClosed(qint64 step)
{
    m_wrong.clear();
    checkNothingLeftBehind(step, true);
    return m_wrong;
}

void Invariants::checkWindows()
{
    // At most one window besides the main one takes input: every other
    // window on screen is modal, and they stand in one chain, each owned by
    // the one under it, so only the last of them is not blocked.
    QList<QWidget *> windows;
    for (QWidget *window : otherWindows(m_main)) {
        if (window->windowType() == Qt::Popup || window->windowType() == Qt::ToolTip)
            continue;
        // A drill's review stands beside the drill, which goes on taking
        // answers: it is no modal window, and it lives only as long as a
        // drill is on screen.
        if (qobject_cast<TDrillReviewFrm *>(window)) {
            const QWidget *drill = window->parentWidget();
            expect(qobject_cast<const TSimpleDrillFrm *>(drill) && drill->isVisible(),
                   [] { return QStringLiteral("a review is open without its drill"); });
            continue;
        }
        windows.append(window);
        expect(window->isModal(), [&] { return QStringLiteral("%1 is open without being modal").arg(window->objectName()); });
    }
    int roots = 0;
    for (const QWidget *window : std::as_const(windows))
        roots += !windows.contains(window->parentWidget());
    expect(roots <= 1, [&] { return QStringLiteral("several windows take input at once: %1").arg(names(windows)); });
}

void Invariants::checkMessageBox(QMessageBox *box)
{
    expect(box->text() == QLatin1StringView("si") && qobject_cast<TSimpleKataModeFrm *>(box->parentWidget()),
           [&] { return QStringLiteral("a message box that is not the katakana hint's: \"%1\"").arg(box->text()); });
    if (m_lastBox != box)
        ++m_tally.siBoxes;
    m_lastBox = box;
}

void Invariants::checkDrill(int twin, TSimpleDrillFrm *drill, bool blocked)
{
    const QString verdict = m_oracle.check(twin, drill, blocked);
    expect(verdict.isEmpty(), [&] { return verdict; });
    if (drill && drill->isVisible()) {
        checkDrillWindow(twin, drill);
    } else {
        expect(stateOf(twin).AnswerPool() == m_pools[twin], [&] {
            return QStringLiteral("the %1 pool is not that of the rows ticked when its window closed").arg(twinName(twin));
        });
    }
}

// The pool is the ticked rows' romaji, and only their buttons work.
void Invariants::checkDrillWindow(int twin, TSimpleDrillFrm *drill)
{
    const DrillState &state = stateOf(twin);
    const QLatin1StringView who = twinName(twin);
    const KanaFacts::RowSet ticked = tickedRows(drill);
    for (int i = 0; i < KanaFacts::Count; ++i) {
        const auto *button = child<FlatButton>(drill, QStringLiteral("RxSpeedButton%1").arg(i + 1));
        const bool rowTicked = ticked.test(KanaFacts::rowOf(i));
        expect(button->isEnabled() == rowTicked, [&] {
            return QStringLiteral("the %1 button %2 is %3 while its row is %4")
                    .arg(who, button->text(), QLatin1StringView(button->isEnabled() ? "enabled" : "disabled"),
                         QLatin1StringView(rowTicked ? "ticked" : "unticked"));
        });
    }
    const QStringList pool = KanaFacts::pool(ticked);
    expect(state.AnswerPool() == pool, [&] {
        return QStringLiteral("the %1 pool is %2 for the ticked rows' %3")
                .arg(who, state.AnswerPool().join(u' '), pool.join(u' '));
    });
    m_pools[twin] = state.AnswerPool();
}

void Invariants::checkClassic(TClassicModeFrm *classic)
{
    using State = CardSchedule::State;
    const CardSchedule &schedule = classic->schedule();
    const State state = schedule.state();
    const QLatin1StringView name = stateName(state);
    if (!expect(!name.isEmpty(), [&] { return QStringLiteral("Classic Mode is in state %1").arg(int(state)); }))
        return;
    // The card the window shows, or showed last.
    const CardSchedule::Card &card = classic->card();

    const auto *timer = child<QTimer>(classic, QLatin1StringView("TGioco"));
    expect(timer->isActive() == (state != State::Stopped), [&] {
        return QStringLiteral("Classic Mode is %1 with its timer %2")
                .arg(name, QLatin1StringView(timer->isActive() ? "running" : "stopped"));
    });
    const int playTime = child<QSpinBox>(classic, QLatin1StringView("QTime"))->value();
    expect(playTime >= CardSchedule::MinPlayTime && playTime <= CardSchedule::MaxPlayTime,
           [&] { return QStringLiteral("the play time reads %1").arg(playTime); });
    expect(schedule.playTime() >= CardSchedule::MinPlayTime && schedule.playTime() <= CardSchedule::MaxPlayTime,
           [&] { return QStringLiteral("the schedule's play time is %1").arg(schedule.playTime()); });
    expect(card.number >= 0 && card.number <= KanaFacts::Count,
           [&] { return QStringLiteral("the card's number is %1").arg(card.number); });

    const QString romaji = child<QLineEdit>(classic, QLatin1StringView("Edit"))->text();
    const auto *ira = child<ImageControl>(classic, QLatin1StringView("IraImg"));
    const auto *kata = child<ImageControl>(classic, QLatin1StringView("KataImg"));
    const auto *gauge = child<Gauge>(classic, QLatin1StringView("Gauge"));
    const int i = card.number - 1;
    const bool blank = m_expected.showsBlank(ira) && m_expected.showsBlank(kata);
    // Each side shows the card, or blank when its box was unticked.
    const bool showsCard = i >= 0 && i < KanaFacts::Count
            && (m_expected.showsKana(ira, true, i) || m_expected.showsBlank(ira))
            && (m_expected.showsKana(kata, false, i) || m_expected.showsBlank(kata));
    const bool revealed = i >= 0 && i < KanaFacts::Count && romaji == KanaFacts::shownRomaji(i);
    const auto shown = [&] {
        return QStringLiteral("Classic Mode is %1 after card %2, showing \"%3\" and %4 / %5")
                .arg(name).arg(card.number).arg(romaji, ira->accessibleName(), kata->accessibleName());
    };

    if ((state == State::Filling || state == State::Showing) && m_lastCardStart != card.start) {
        m_lastCardStart = card.start;
        ++m_tally.cards;
    }
    if (revealed && m_lastReveal != card.start) {
        m_lastReveal = card.start;
        ++m_tally.reveals;
    }

    switch (state) {
    case State::Stopped:
        expect(romaji.isEmpty() && blank, shown);
        break;
    case State::Pending:
        // Played from Stopped, or again while a card showed.
        expect((romaji.isEmpty() && blank) || (showsCard && revealed), shown);
        break;
    case State::Filling:
        expect(romaji.isEmpty() && showsCard, shown);
        expect(gauge->minimum() == 1 && gauge->maximum() == card.gaugeMaximum() && gauge->progress() >= 1
                       && gauge->progress() <= gauge->maximum(),
               [&] {
                   return QStringLiteral("the gauge stands at %1 of %2 to %3 during a card of %4 s")
                           .arg(gauge->progress()).arg(gauge->minimum()).arg(gauge->maximum()).arg(card.playTime);
               });
        break;
    case State::Showing:
        expect(showsCard && revealed, shown);
        expect(gauge->progress() == gauge->maximum() && gauge->maximum() == card.gaugeMaximum(), [&] {
            return QStringLiteral("the gauge is at %1 of %2 at the reveal").arg(gauge->progress()).arg(gauge->maximum());
        });
        break;
    }
}

void Invariants::checkSearch(TSearchModeFrm *search)
{
    const QString text = search->Edit()->text();
    const int i = KanaFacts::lookUp(text);
    const auto shown = [&] {
        return QStringLiteral("the search for \"%1\" shows %2 / %3")
                .arg(text.left(40), search->IraImg()->accessibleName(), search->KataImg()->accessibleName());
    };
    if (i >= 0) {
        ++m_tally.searchesFound;
        expect(m_expected.showsKana(search->IraImg(), true, i) && m_expected.showsKana(search->KataImg(), false, i), shown);
    } else {
        expect(m_expected.showsBlank(search->IraImg()) && m_expected.showsBlank(search->KataImg()), shown);
    }
}

// Once control is back in the test's loop, every window that was closed is
// gone: none stays behind, hidden, with the main window.
void Invariants::checkNothingLeftBehind(qint64 step, bool final)
{
    m_launched.removeIf([](const Launched &launched) { return launched.window.isNull(); });
    for (Launched &launched : m_launched) {
        if (launched.window->isVisible())
            continue;
        // A window closed in this very step is deleted once the step has
        // returned to the loop: by the next step it must be gone.
        const bool overdue = final || (launched.hiddenAt >= 0 && launched.hiddenAt < step);
        expect(!overdue, [&] { return QStringLiteral("%1 was closed but not destroyed").arg(launched.window->objectName()); });
        if (launched.hiddenAt < 0)
            launched.hiddenAt = step;
    }
}
