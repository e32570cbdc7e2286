// SPDX-License-Identifier: GPL-3.0-or-later
#include "Monkey.h"

#include "app/MainUnit.h"
#include "modes/ClassicModeUnt.h"
#include "modes/SearchModeUnt.h"
#include "modes/SimpleDrillFrm.h"
#include "rules/DrillState.h"
#include "rules/KanaRandom.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>
#include <QWheelEvent>
#include <QWindow>

#include <algorithm>
#include <chrono>

using namespace ProgramView;

namespace {

constexpr int RecentStepsShown = 40;
// Far more turns than closing every window takes; beyond them the monkey
// cannot get back to the main window and says so.
constexpr int WindDownTurns = 200;
// A long run says how far it has come now and then.
constexpr qint64 ProgressEvery = 10000;

// The seven buttons of the main window, weighted towards the windows.
struct Command
{
    const char *button;
    QAction *(TSimpleForm::*action)() const;
    int weight;
};

constexpr Command Commands[] = {
    {"BSimphira", &TSimpleForm::Simphira, 3}, {"BSimpkara", &TSimpleForm::Simpkata, 3},
    {"BAdvmode", &TSimpleForm::Advmode, 3},   {"BSearch", &TSimpleForm::Searchmode, 3},
    {"BTables", &TSimpleForm::Tables, 3},     {"BAbout", &TSimpleForm::About, 1},
    {"BExit", &TSimpleForm::Exit, 1},
};

bool filling(const TClassicModeFrm *classic)
{
    return classic->schedule().state() == CardSchedule::State::Filling;
}

QString focusName()
{
    const QWidget *focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QStringLiteral("nothing");
}

} // namespace

Monkey::Monkey(TSimpleForm &main, ManualClock &clock, quint64 seed, qint64 steps, const QStringList &warnings,
               const QString &artworkDir)
    : m_main(main)
    , m_time(clock)
    , m_seed(seed)
    , m_steps(steps)
    , m_dice(seed)
    , m_text(m_dice)
    , m_invariants(main, warnings, artworkDir)
{
    connect(&m_main, &TSimpleForm::windowLaunched, this, &Monkey::launched);
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            &Monkey::aboutToBlock);
}

void Monkey::start()
{
    m_clock.start();
    if (const QString problem = m_invariants.problem(); !problem.isEmpty()) {
        fail(0, problem);
        windDown();
        return;
    }
    scheduleNext();
}

QString Monkey::summary() const
{
    QStringList opened;
    for (auto it = m_opened.cbegin(); it != m_opened.cend(); ++it)
        opened << QStringLiteral("%1 %2").arg(it.value()).arg(it.key());
    const Invariants::Tally &seen = m_invariants.tally();
    const DrillOracle::Tally &drills = m_invariants.drillTally();
    return QStringLiteral("seed %1: %2 steps in %3 s (%4 steps/s), %5 s of clock time stepped; deepest nesting %6; "
                          "windows opened: %7; drill answers right %8, wrong %9, hints %10, \"si\" boxes %11; "
                          "Classic Mode cards %12, reveals %13, Play/Stop/close during a fill %14/%15/%16; "
                          "searches found %17; long pastes %18; windows closed mid-action %19")
            .arg(m_seed)
            .arg(m_step)
            .arg(m_elapsedMs / 1000.0, 0, 'f', 1)
            .arg(m_elapsedMs ? m_step * 1000 / m_elapsedMs : 0)
            .arg(m_tally.waitedMs / 1000.0, 0, 'f', 1)
            .arg(m_deepest)
            .arg(opened.join(u", "))
            .arg(drills.right)
            .arg(drills.wrong)
            .arg(drills.hints)
            .arg(seen.siBoxes)
            .arg(seen.cards)
            .arg(seen.reveals)
            .arg(m_tally.playDuringFill)
            .arg(m_tally.stopDuringFill)
            .arg(m_tally.closeDuringFill)
            .arg(seen.searchesFound)
            .arg(m_tally.longPastes)
            .arg(m_tally.closedMidAction);
}

// -- driving ----------------------------------------------------------------

void Monkey::scheduleNext()
{
    m_pending = true;
    QTimer::singleShot(0, this, &Monkey::step);
}

// A nested event loop (a window's exec(), a message box, a context menu) has
// started inside a step and waits for input: the next step runs in it.
void Monkey::aboutToBlock()
{
    if (m_depth > 0 && !m_pending)
        scheduleNext();
}

void Monkey::step()
{
    m_pending = false;
    if (!m_failure.isEmpty() || m_step >= m_steps) {
        windDown();
        return;
    }
    const qint64 step = ++m_step;
    if (step % ProgressEvery == 0)
        qInfo("monkey seed %llu: step %lld after %.0f s", static_cast<unsigned long long>(m_seed), step,
              m_clock.elapsed() / 1000.0);
    // Each step draws from a seed of its own: what a drill shows depends on
    // the seed and the step, not on how many cards Classic Mode drew before.
    KanaRandom::seed(KanaRandom::Generator::result_type(m_seed * 1000003u + quint64(step)));

    ++m_depth;
    m_deepest = std::max(m_deepest, m_depth);
    m_acting = step;
    note(QStringLiteral("(under way)"));
    remember(step, act());
    --m_depth;

    if (m_failure.isEmpty()) {
        const bool settled = m_depth == 0 && front(m_main) == &m_main;
        if (const QString wrong = m_invariants.check(step, settled); !wrong.isEmpty())
            fail(step, wrong);
    }
    if (!m_pending)
        scheduleNext();
}

// After the last step (or a failure): close whatever is open, one window per
// turn, until only the main window is left and every nested loop has
// returned.
void Monkey::windDown()
{
    if (m_elapsedMs == 0)
        m_elapsedMs = std::max<qint64>(1, m_clock.elapsed());
    if (++m_windDownTurns > WindDownTurns) {
        fail(m_step, QStringLiteral("the windows could not all be closed again"));
        qFatal("%s", qPrintable(m_failure));
    }
    QWidget *top = front(m_main);
    if (top == &m_main) {
        // Whatever still shows, in front or not.
        const QList<QWidget *> others = otherWindows(m_main);
        if (!others.isEmpty())
            top = others.last();
    }
    if (top != &m_main) {
        if (!top->close() || top->isVisible()) {
            if (auto *dialog = qobject_cast<QDialog *>(top))
                dialog->reject();
        }
        scheduleNext();
        return;
    }
    if (m_depth > 0) {
        scheduleNext();
        return;
    }
    if (!m_main.isVisible())
        m_main.show();
    if (m_failure.isEmpty()) {
        if (const QString wrong = m_invariants.checkAllClosed(m_step); !wrong.isEmpty())
            fail(m_step, wrong);
    }
    Q_EMIT finished();
}

// The steps are listed in the order they began: a step that opens a window
// is written down (by note(), before its input goes in) ahead of the steps
// taken inside that window.
void Monkey::remember(qint64 step, const QString &did)
{
    for (auto it = m_recent.rbegin(); it != m_recent.rend(); ++it) {
        if (it->first == step) {
            it->second = did;
            return;
        }
    }
    m_recent.emplace_back(step, did);
    if (m_recent.size() > RecentStepsShown)
        m_recent.pop_front();
}

void Monkey::fail(qint64 step, const QString &why)
{
    if (!m_failure.isEmpty())
        return;
    QStringList recent;
    for (const auto &[number, did] : m_recent)
        recent << QStringLiteral("  step %1: %2").arg(number).arg(did);
    m_failure = QStringLiteral("monkey seed %1 failed at step %2: %3\n"
                               "replay: TORVELIN_MONKEY_SEED=%1 TORVELIN_MONKEY_STEPS=%2\n"
                               "the steps before it:\n%4")
                        .arg(m_seed)
                        .arg(step)
                        .arg(why, recent.join(u'\n'));
}

void Monkey::launched(QWidget *window)
{
    const QString name = window->objectName();
    ++m_opened[name.isEmpty() ? QString::fromLatin1(window->metaObject()->className()) : name];
    if (const QString wrong = m_invariants.windowLaunched(window); !wrong.isEmpty())
        fail(m_step, wrong);
}

// -- choosing ---------------------------------------------------------------

QString Monkey::act()
{
    if (!m_main.isVisible() && front(m_main) == &m_main) {
        // Exit ended the program; the user starts it again.
        m_main.show();
        return QStringLiteral("start the program again");
    }
    QWidget *window = front(m_main);
    QList<Choice> choices = choicesFor(window);
    // Everywhere: the mouse and the keyboard at large, and time passing.
    choices += {
        {10, [this, window] { return clickAt(window, randomPoint(window), randomButton()); }},
        {2, [this, window] { return doubleClickAt(window, randomPoint(window)); }},
        {2, [this, window] { return dragIn(window); }},
        {2, [this, window] { return moveMouse(window); }},
        {8, [this, window] { return pressKey(window); }},
        {3, [this, window] { return typeKeys(window, m_text.typed()); }},
        {3, [this] { return letTimePass(m_dice.between(1, 60)); }},
    };
    if (window != &m_main) {
        choices += {
            {3, [this] { return clickBlockedWindow(); }},
            {3, [this, window] { return closeWindow(window); }},
            {2, [this, window] { return resizeWindow(window); }},
        };
    }
    return m_dice.weighted(choices).action();
}

QList<Monkey::Choice> Monkey::choicesFor(QWidget *window)
{
    switch (kindOf(window)) {
    case Kind::Main:
        return {
            {30, [this] { return clickCommandButton(); }},
            {20, [this] { return triggerCommand(); }},
        };
    case Kind::Popup:
        return {
            {40, [this, window] { return clickMenuItem(static_cast<QMenu *>(window)); }},
            {10, [this] { return clickAt(&m_main, randomPoint(&m_main), Qt::LeftButton); }},
        };
    case Kind::Drill:
        return drillChoices(static_cast<TSimpleDrillFrm *>(window));
    case Kind::Classic:
        return classicChoices(static_cast<TClassicModeFrm *>(window));
    case Kind::Search:
        return searchChoices(static_cast<TSearchModeFrm *>(window));
    case Kind::About:
        return {{30, [this, window] { return clickNamed(window, QStringLiteral("OKButton")); }}};
    case Kind::Table:
        return {{20, [this, window] { return closeWindow(window); }}};
    case Kind::MessageBox:
        return {
            {30, [this, window] {
                 auto *box = static_cast<QMessageBox *>(window);
                 // A question of the Progress window has answers of its own.
                 QAbstractButton *button = box->button(QMessageBox::Ok);
                 if (!button && !box->buttons().isEmpty())
                     button = box->buttons().at(m_dice.below(int(box->buttons().size())));
                 return clickWidget(button, button ? button->text() : QStringLiteral("OK"));
             }},
            // The drill under the box, while its hint waits for the answer.
            {10, [this, window] { return closeWindow(window->parentWidget()); }},
        };
    case Kind::Other:
        break;
    }
    return {};
}

QList<Monkey::Choice> Monkey::drillChoices(TSimpleDrillFrm *drill)
{
    const Twin twin = twinOf(drill);
    const auto answerButton = [](int i) { return QStringLiteral("RxSpeedButton%1").arg(i + 1); };
    return {
        // The button of the kana it sees, so that runs go on to new kana.
        {12, [this, drill, twin, answerButton] {
             const std::optional<int> kana = m_invariants.kanaOnDisplay(twin);
             return clickNamed(drill, answerButton(kana ? *kana : m_dice.below(KanaFacts::Count)));
         }},
        {14, [this, drill, answerButton] { return clickNamed(drill, answerButton(m_dice.below(KanaFacts::Count))); }},
        {8, [this, drill] { return clickNamed(drill, QStringLiteral("Reset")); }},
        {6, [this, drill] { return clickNamed(drill, QStringLiteral("TakeHint")); }},
        {8, [this, drill] { return clickNamed(drill, rowBoxName(m_dice.below(KanaFacts::Rows))); }},
        {2, [this, drill] { return clickNamed(drill, QStringLiteral("Exit")); }},
    };
}

QList<Monkey::Choice> Monkey::classicChoices(TClassicModeFrm *classic)
{
    auto *playTime = child<QSpinBox>(classic, QLatin1StringView("QTime"));
    return {
        {8, [this, classic] {
             m_tally.playDuringFill += filling(classic);
             return clickNamed(classic, QStringLiteral("BGioca"));
         }},
        {4, [this, classic] {
             m_tally.stopDuringFill += filling(classic);
             return clickNamed(classic, QStringLiteral("BStop"));
         }},
        {6, [this, classic] { return clickNamed(classic, QLatin1StringView(m_dice.chance(0.5) ? "ChkHira" : "ChkKata")); }},
        {8, [this, playTime] { return clickSpinArrow(playTime); }},
        {8, [this, playTime] { return typeInto(playTime); }},
        {3, [this, classic] { return typeInto(child<QLineEdit>(classic, QLatin1StringView("Edit"))); }},
        {2, [this, playTime] { return wheelOver(playTime); }},
        // The cards come on the real clock: give them time, now and then
        // until the quiz's next moment is due.
        {3, [this] { return letTimePass(m_dice.between(20, 300)); }},
        {14, [this, classic] { return waitForTheQuiz(classic); }},
    };
}

QList<Monkey::Choice> Monkey::searchChoices(TSearchModeFrm *search)
{
    return {
        {30, [this, search] { return typeInto(search->Edit()); }},
        {8, [this, search] { return clickWidget(search->Edit(), QStringLiteral("Edit")); }},
        {6, [this, search] { return editingKey(search); }},
    };
}

// -- the actions ------------------------------------------------------------

QString Monkey::clickCommandButton()
{
    return clickNamed(&m_main, QLatin1StringView(m_dice.weighted(Commands).button));
}

QString Monkey::triggerCommand()
{
    QAction *action = (m_main.*m_dice.weighted(Commands).action)();
    const QString did = QStringLiteral("trigger the action %1").arg(action->objectName());
    note(did);
    action->trigger();
    return did;
}

QString Monkey::clickMenuItem(QMenu *menu)
{
    const QList<QAction *> actions = menu->actions();
    if (actions.isEmpty())
        return QStringLiteral("an empty menu");
    QAction *action = m_dice.oneOf(actions);
    const QString did = QStringLiteral("click the menu item %1").arg(action->text());
    note(did);
    QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {}, menu->actionGeometry(action).center());
    return did;
}

QString Monkey::clickNamed(QWidget *window, const QString &name)
{
    return clickWidget(window->findChild<QWidget *>(name), name);
}

QString Monkey::clickWidget(QWidget *widget, const QString &what)
{
    if (!widget || !widget->isVisible())
        return QStringLiteral("no %1 to click").arg(what);
    QWidget *window = widget->window();
    const QPoint at = widget->mapTo(window, widget->rect().center());
    // A window made smaller than its layout hides what lies beyond its edge.
    if (!onScreen(window).contains(at))
        return QStringLiteral("%1 is out of sight in %2").arg(what, window->objectName());
    const QString did = QStringLiteral("click %1 in %2").arg(what, window->objectName());
    note(did);
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, at);
    return did;
}

QString Monkey::clickAt(QWidget *window, QPoint at, Qt::MouseButton button)
{
    if (!window->windowHandle())
        return QStringLiteral("no window to click");
    const QWidget *target = window->childAt(at);
    const QString did = QStringLiteral("click button %1 at %2,%3 (%4) in %5")
                                .arg(int(button))
                                .arg(at.x())
                                .arg(at.y())
                                .arg(target ? target->objectName() : QStringLiteral("-"), window->objectName());
    note(did);
    QTest::mouseClick(window->windowHandle(), button, randomModifiers(), at);
    return did;
}

QString Monkey::doubleClickAt(QWidget *window, QPoint at)
{
    if (!window->windowHandle())
        return QStringLiteral("no window to click");
    const QString did = QStringLiteral("double-click at %1,%2 in %3").arg(at.x()).arg(at.y()).arg(window->objectName());
    note(did);
    QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, at);
    return did;
}

QString Monkey::dragIn(QWidget *window)
{
    QWindow *handle = window->windowHandle();
    if (!handle)
        return QStringLiteral("no window to drag in");
    const QPoint from = randomPoint(window);
    const QPoint to = randomPoint(window);
    const QString did = QStringLiteral("drag from %1,%2 to %3,%4 in %5")
                                .arg(from.x()).arg(from.y()).arg(to.x()).arg(to.y()).arg(window->objectName());
    note(did);
    // The press may close the window (a menu item, say): the rest of the
    // drag then has nowhere to go.
    QPointer<QWindow> guard(handle);
    QTest::mousePress(handle, Qt::LeftButton, {}, from);
    if (guard)
        QTest::mouseMove(handle, to);
    if (guard)
        QTest::mouseRelease(handle, Qt::LeftButton, {}, to);
    return did;
}

QString Monkey::moveMouse(QWidget *window)
{
    if (!window->windowHandle())
        return QStringLiteral("no window to move over");
    const QPoint to = randomPoint(window);
    QTest::mouseMove(window->windowHandle(), to);
    return QStringLiteral("move the mouse to %1,%2 in %3").arg(to.x()).arg(to.y()).arg(window->objectName());
}

QString Monkey::pressKey(QWidget *window)
{
    static const QList<Qt::Key> keys{
        Qt::Key_Tab,   Qt::Key_Backtab, Qt::Key_Return,   Qt::Key_Enter,  Qt::Key_Escape, Qt::Key_Space,
        Qt::Key_Left,  Qt::Key_Right,   Qt::Key_Up,       Qt::Key_Down,   Qt::Key_PageUp, Qt::Key_PageDown,
        Qt::Key_Home,  Qt::Key_End,     Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Insert, Qt::Key_F1,
        Qt::Key_F4,    Qt::Key_F10,     Qt::Key_Menu,     Qt::Key_A,      Qt::Key_C,      Qt::Key_V,
        Qt::Key_X,     Qt::Key_Z,       Qt::Key_Y,        Qt::Key_W,      Qt::Key_Q,      Qt::Key_0,
        Qt::Key_1,     Qt::Key_5,       Qt::Key_9,        Qt::Key_Minus,  Qt::Key_Plus,   Qt::Key_Period};
    if (!window->windowHandle())
        return QStringLiteral("no window for a key");
    const Qt::Key key = m_dice.oneOf(keys);
    const Qt::KeyboardModifiers modifiers = randomModifiers();
    const QString did = QStringLiteral("press %1 in %2")
                                .arg(QKeySequence(QKeyCombination(modifiers, key)).toString(), window->objectName());
    note(did);
    QTest::keyClick(window->windowHandle(), key, modifiers);
    return did;
}

QString Monkey::editingKey(QWidget *window)
{
    static const QList<QKeySequence::StandardKey> keys{
        QKeySequence::SelectAll, QKeySequence::Copy,   QKeySequence::Cut,    QKeySequence::Paste,
        QKeySequence::Undo,      QKeySequence::Redo,   QKeySequence::Delete, QKeySequence::DeleteEndOfLine,
        QKeySequence::MoveToStartOfLine, QKeySequence::SelectEndOfLine};
    const QKeySequence sequence(m_dice.oneOf(keys));
    if (sequence.isEmpty() || !window->windowHandle())
        return QStringLiteral("no editing key");
    const QString did = QStringLiteral("press %1 in %2").arg(sequence.toString(), window->objectName());
    note(did);
    if (sequence == QKeySequence(QKeySequence::Paste))
        QGuiApplication::clipboard()->setText(m_text.pasted());
    QTest::keySequence(window->windowHandle(), sequence);
    return did;
}

// Types the text key by key into whatever has the focus: one key event for
// each code point, as a keyboard layout sends it.
QString Monkey::typeKeys(QWidget *window, const QString &text)
{
    QWindow *handle = window->windowHandle();
    if (!handle)
        return QStringLiteral("no window to type in");
    const QString did = QStringLiteral("type %1 characters into %2 (%3)").arg(text.size()).arg(focusName(), window->objectName());
    note(did);
    QPointer<QWindow> guard(handle);
    for (qsizetype k = 0; k < text.size() && guard;) {
        const qsizetype length = text.at(k).isHighSurrogate() && k + 1 < text.size() ? 2 : 1;
        const QString key = text.mid(k, length);
        const QChar c = key.at(0);
        const Qt::Key code = c.isLetterOrNumber() && c.unicode() < 0x80 ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, handle, code, key, Qt::NoModifier);
        k += length;
    }
    return did;
}

// Clicks into an edit or the spin edit and gives it text: typed, pasted, or
// committed by an input method.
QString Monkey::typeInto(QWidget *edit)
{
    if (!edit || !edit->isVisible())
        return QStringLiteral("no edit to type into");
    QWidget *window = edit->window();
    QPointer<QWidget> guard(edit);
    clickWidget(edit, edit->objectName());
    if (!guard || front(m_main) != window)
        return QStringLiteral("click %1, which went away").arg(edit->objectName());
    switch (m_dice.below(4)) {
    case 0: {
        const QString text = m_text.pasted();
        m_tally.longPastes += text.size() >= RandomText::LongPaste;
        const QString did = QStringLiteral("paste %1 characters into %2").arg(text.size()).arg(edit->objectName());
        note(did);
        QGuiApplication::clipboard()->setText(text);
        QTest::keySequence(window->windowHandle(), QKeySequence(QKeySequence::Paste));
        return did;
    }
    case 1: {
        const QString text = m_dice.chance(0.5) ? m_text.typed() : m_text.pasted();
        m_tally.longPastes += text.size() >= RandomText::LongPaste;
        const QString did = QStringLiteral("commit %1 characters into %2").arg(text.size()).arg(focusName());
        note(did);
        // As an input method hands over composed text: to the control with
        // the focus in the window in front, if it says it takes such text.
        QInputMethodEvent event;
        event.setCommitString(text, -m_dice.below(3), m_dice.below(3));
        QObject *focus = QGuiApplication::focusObject();
        if (focus && focus->isWidgetType() && static_cast<QWidget *>(focus)->window() == window) {
            QInputMethodQueryEvent query(Qt::ImEnabled);
            QCoreApplication::sendEvent(focus, &query);
            if (query.value(Qt::ImEnabled).toBool())
                QCoreApplication::sendEvent(focus, &event);
        }
        return did;
    }
    default:
        return typeKeys(window, m_text.typed());
    }
}

QString Monkey::clickSpinArrow(QSpinBox *spin)
{
    if (!spin || !spin->isVisible())
        return QStringLiteral("no spin edit");
    QWidget *window = spin->window();
    // The arrows sit at the right end, up above down.
    const bool up = m_dice.chance(0.5);
    const QPoint at = spin->mapTo(window, QPoint(spin->width() - 5, up ? 4 : spin->height() - 5));
    if (!onScreen(window).contains(at))
        return QStringLiteral("the arrows of %1 are out of sight").arg(spin->objectName());
    const QString did = QStringLiteral("click the %1 arrow of %2").arg(QLatin1StringView(up ? "up" : "down"), spin->objectName());
    note(did);
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, at);
    return did;
}

QString Monkey::wheelOver(QWidget *widget)
{
    if (!widget || !widget->isVisible())
        return QStringLiteral("nothing to turn the wheel over");
    const QPoint at = widget->rect().center();
    const int notches = m_dice.between(-3, 3);
    QWheelEvent event(at, widget->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(widget, &event);
    return QStringLiteral("turn the wheel %1 notches over %2").arg(notches).arg(widget->objectName());
}

// A window behind the modal one: the main window, or the drill under its
// "si" box.  The click must come to nothing.
QString Monkey::clickBlockedWindow()
{
    QList<QWidget *> behind{&m_main};
    const QWidget *top = front(m_main);
    for (QWidget *window : otherWindows(m_main)) {
        if (window != top && !qobject_cast<QMenu *>(window))
            behind.append(window);
    }
    QWidget *window = m_dice.oneOf(behind);
    if (window == &m_main && m_dice.chance(0.6))
        return clickCommandButton() + QStringLiteral(" (blocked)");
    return clickAt(window, randomPoint(window), Qt::LeftButton) + QStringLiteral(" (blocked)");
}

// Closes a window while whatever it does goes on: mostly the one in front,
// sometimes one behind it.
QString Monkey::closeWindow(QWidget *window)
{
    if (m_dice.chance(0.2)) {
        const QList<QWidget *> others = otherWindows(m_main);
        if (!others.isEmpty())
            window = m_dice.oneOf(others);
    }
    if (!window || window == &m_main)
        return QStringLiteral("nothing to close");
    const QString did = QStringLiteral("close %1").arg(window->objectName());
    note(did);
    ++m_tally.closedMidAction;
    if (const auto *classic = qobject_cast<TClassicModeFrm *>(window))
        m_tally.closeDuringFill += filling(classic);
    window->close();
    return did;
}

// What the user does with the frame: drag it to another size (from a pixel
// to larger than the screen; no window system lets a window shrink to
// nothing), maximise the window, or restore it.  A window of fixed size
// keeps its size.
QString Monkey::resizeWindow(QWidget *window)
{
    if (qobject_cast<QMenu *>(window))
        return QStringLiteral("no frame to resize a menu by");
    const QString name = window->objectName();
    switch (m_dice.below(4)) {
    case 0:
        note(QStringLiteral("maximise %1").arg(name));
        window->showMaximized();
        return QStringLiteral("maximise %1").arg(name);
    case 1:
        note(QStringLiteral("restore %1").arg(name));
        window->showNormal();
        return QStringLiteral("restore %1").arg(name);
    default: {
        const QSize size(m_dice.between(1, 1600), m_dice.between(1, 1200));
        const QString did = QStringLiteral("resize %1 to %2 x %3").arg(name).arg(size.width()).arg(size.height());
        note(did);
        window->resize(size);
        return did;
    }
    }
}

// Lets time pass until the quiz's next change: the next card, or the reveal
// of the card on screen.
QString Monkey::waitForTheQuiz(TClassicModeFrm *classic)
{
    const CardSchedule &schedule = classic->schedule();
    std::optional<Clock::TimePoint> due = schedule.nextDeadline();
    if (schedule.state() == CardSchedule::State::Filling)
        due = schedule.card().revealAt();
    if (!due)
        return letTimePass(m_dice.between(1, 60));
    const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(*due - m_time.now());
    return letTimePass(int(std::max<qint64>(wait.count(), 0)) + m_dice.between(1, 20));
}

QString Monkey::letTimePass(int ms)
{
    const QString did = QStringLiteral("let %1 ms pass").arg(ms);
    note(did);
    m_time.advance(Clock::Duration(ms));
    m_tally.waitedMs += ms;
    fireDueTimers();
    return did;
}

// The timers of the windows on screen go off as they would have meanwhile:
// Classic Mode's for whatever its schedule has due (it catches up on every
// moment passed), a drill's clock once if a second or more has passed.
// Their real timers may go off too, and find nothing due.
void Monkey::fireDueTimers()
{
    const auto fire = [](QTimer *timer) {
        QTimerEvent event(timer->timerId());
        QCoreApplication::sendEvent(timer, &event);
    };
    for (QWidget *window : otherWindows(m_main)) {
        if (auto *classic = qobject_cast<TClassicModeFrm *>(window)) {
            auto *timer = child<QTimer>(classic, QLatin1StringView("TGioco"));
            const std::optional<Clock::TimePoint> due = classic->schedule().nextDeadline();
            if (timer->isActive() && due && *due <= m_time.now())
                fire(timer);
        } else if (auto *drill = qobject_cast<TSimpleDrillFrm *>(window)) {
            auto *timer = child<QTimer>(drill, QLatin1StringView("Tempo"));
            if (timer->isActive() && m_time.now() >= m_nextTempoTick) {
                fire(timer);
                m_nextTempoTick = m_time.now() + Clock::Duration(1000);
            }
        }
    }
}

// The part of a window on screen: the platform may keep a window that was
// made larger than the screen to the screen's size.
QRect Monkey::onScreen(const QWidget *window)
{
    const QWindow *handle = window->windowHandle();
    return handle ? QRect(QPoint(0, 0), handle->size()) : window->rect();
}

QPoint Monkey::randomPoint(const QWidget *window)
{
    const QSize size = onScreen(window).size();
    // QTest takes (0, 0) for the middle: as good a point as any.
    return {m_dice.below(size.width()), m_dice.below(size.height())};
}

Qt::MouseButton Monkey::randomButton()
{
    const int roll = m_dice.below(10);
    return roll < 7 ? Qt::LeftButton : roll < 9 ? Qt::RightButton : Qt::MiddleButton;
}

Qt::KeyboardModifiers Monkey::randomModifiers()
{
    if (m_dice.chance(0.75))
        return Qt::NoModifier;
    static const QList<Qt::KeyboardModifiers> modifiers{
        Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier, Qt::ControlModifier | Qt::ShiftModifier,
        Qt::AltModifier | Qt::ShiftModifier};
    return m_dice.oneOf(modifiers);
}
