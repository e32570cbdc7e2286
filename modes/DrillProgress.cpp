// SPDX-License-Identifier: GPL-3.0-or-later
#include "modes/DrillProgress.h"

#include "rules/DrillState.h"
#include "store/ProgressKeeper.h"

#include <QCoreApplication>
#include <QEvent>
#include <QToolTip>
#include <QWidget>

#include <optional>
#include <utility>

namespace {

const QEvent::Type WriteEvent = QEvent::Type(QEvent::registerEventType());

} // namespace

DrillProgress::DrillProgress(DrillState &state, KanaPictureSet::Script script, ProgressKeeper &keeper,
                             QWidget *window)
    : QObject(window)
    , m_state(state)
    , m_script(scriptOf(script))
    , m_keeper(keeper)
    , m_window(window)
{
    // The choice may come back from the database once it opens, after the
    // first paint, with a drill already on screen.
    connect(&m_keeper, &ProgressKeeper::dueFirstChanged, this, &DrillProgress::showTitle);
}

DrillProgress::~DrillProgress()
{
    writePending();
}

DrillScript DrillProgress::scriptOf(KanaPictureSet::Script script)
{
    return script == KanaPictureSet::Script::Hiragana ? DrillScript::Hiragana : DrillScript::Katakana;
}

void DrillProgress::setTitle(const QString &title)
{
    m_title = title;
    showTitle();
}

QString DrillProgress::dueFirstTitle(const QString &title)
{
    //: A drill window's title while the kana due are drawn first; %1 is its usual title
    return tr("%1 - due first").arg(title);
}

QString DrillProgress::dueFirstOnText()
{
    return tr("Due first: the kana you are least likely to recall come first");
}

QString DrillProgress::dueFirstOffText()
{
    return tr("Due first is off: every ticked kana comes as often");
}

// The title, and not a caption in the window: it is there all the time,
// a screen reader says it with the window, and the mouse user's window,
// laid out to the pixel, stays as it was.
void DrillProgress::showTitle()
{
    m_window->setWindowTitle(m_keeper.dueFirst() ? dueFirstTitle(m_title) : m_title);
}

void DrillProgress::runStarted()
{
    writePending();
    m_keeper.runStarted(m_script);
}

void DrillProgress::beforeDraw()
{
    // By ear, the kana least likely recognised when heard come first.
    const DrillScript kind = m_state.record().isByEar() ? DrillScript::ByEar : m_script;
    m_state.setDueWeights(m_keeper.dueFirst() ? std::optional(m_keeper.dueWeights(kind)) : std::nullopt);
}

void DrillProgress::answered()
{
    const DrillRecord::Answer &a = m_state.record().answers().constLast();
    const qint64 at = m_keeper.now();
    m_pending.append({at, a.byEar ? DrillScript::ByEar : m_script, a.kana, a.given, a.right, a.hinted,
                      a.first, int(a.time.count())});
    if (!m_posted) {
        m_posted = true;
        // Behind the window's update request, which Qt posts at low
        // priority too: events of one priority come in the order posted.
        QCoreApplication::postEvent(this, new QEvent(WriteEvent), Qt::LowEventPriority);
    }
}

bool DrillProgress::event(QEvent *event)
{
    if (event->type() != WriteEvent)
        return QObject::event(event);
    m_posted = false;
    writePending();
    return true;
}

void DrillProgress::writePending()
{
    for (const KeptAnswer &answer : std::exchange(m_pending, {}))
        m_keeper.record(answer);
}

void DrillProgress::toggleDueFirst(QWidget *where)
{
    m_keeper.setDueFirst(!m_keeper.dueFirst());
    const QString said = m_keeper.dueFirst() ? dueFirstOnText() : dueFirstOffText();
    QToolTip::showText(where->mapToGlobal(where->rect().bottomLeft()), said, where);
    // The title has changed, which a reader says; the words say why.
    m_window->setAccessibleDescription(said);
}
