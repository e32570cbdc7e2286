// SPDX-License-Identifier: GPL-3.0-or-later
#include "modes/ListeningDrill.h"

#include "kana/KanaSounds.h"
#include "modes/DrillKeyboard.h"
#include "rules/DrillState.h"
#include "ui/DrawKanaPicture.h"
#include "ui/HearingSign.h"
#include "ui/ImageControl.h"
#include "speech/Voice.h"

#include <QAbstractButton>
#include <QAction>
#include <QKeySequence>
#include <QLabel>
#include <QTimer>
#include <QWidget>

#include <chrono>

ListeningDrill::ListeningDrill(const Controls &controls, DrillState &state, KanaPictureSet::Script script,
                               Voice &voice, QWidget *window)
    : QObject(window)
    , m_controls(controls)
    , m_state(state)
    , m_voice(voice)
    , m_pictures(KanaPictureSet::of(script))
{
    setObjectName(QStringLiteral("ListeningDrill"));
    // A run by ear is the learner's choice in this window only.
    m_state.setByEar(false);

    m_switch = new QAction(tr("&Listen and Answer"), this);
    m_switch->setObjectName(QStringLiteral("ListenAndAnswer"));
    m_switch->setCheckable(true);
    // Named in the menu only: the window's keyboard takes the key itself.
    m_switch->setShortcut(DrillKeyboard::ByEarKey);
    m_switch->setShortcutContext(Qt::WidgetShortcut);
    connect(m_switch, &QAction::triggered, this, &ListeningDrill::toggle);
    // On the panel's menu, which a right-click on the picture or the sign
    // in it reaches too.
    addMenu(controls.panel);

    m_showTimer = new QTimer(this);
    m_showTimer->setObjectName(QStringLiteral("ShowTimer"));
    m_showTimer->setSingleShot(true);
    m_showTimer->setInterval(std::chrono::milliseconds(ListeningRun::ShowTime));
    connect(m_showTimer, &QTimer::timeout, this, &ListeningDrill::nextWanted);

    m_noteTimer = new QTimer(this);
    m_noteTimer->setObjectName(QStringLiteral("NoteTimer"));
    m_noteTimer->setSingleShot(true);
    m_noteTimer->setInterval(NoteTime);
    connect(m_noteTimer, &QTimer::timeout, this, &ListeningDrill::hideNote);
}

QString ListeningDrill::questionName()
{
    return tr("Kana to hear");
}

QString ListeningDrill::signName()
{
    return tr("Hear the kana again");
}

QString ListeningDrill::noSoundNote()
{
    return tr("No sound can be played on this computer: the drill stays in reading mode.");
}

void ListeningDrill::toggle()
{
    // Only going on needs the voice: asking loads it, which a window that
    // never listens does not pay for.
    if (m_run.isOn()) {
        switchOver(true);
        return;
    }
    if (m_asking)
        return;
    m_asking = true;
    m_voice.ask(this, [this](bool canHear) {
        m_asking = false;
        switchOver(canHear);
    });
}

void ListeningDrill::switchOver(bool canHear)
{
    const ListeningRun::Switched switched = m_run.toggle(m_run.isOn() || canHear);
    m_switch->setChecked(m_run.isOn());
    m_showTimer->stop();
    if (switched == ListeningRun::Switched::NoSound) {
        showNote(noSoundNote(), false);
        return;
    }
    m_noteTimer->stop();
    m_state.setByEar(m_run.isOn());
    if (m_state.hasQuestion()) {
        // The kana on display was seen or heard in the mode just left.
        Q_EMIT nextWanted();
        return;
    }
    // Before Start the panel tells what the mode is.
    const QString waiting = tr("Listen and Answer: click Start, then answer each kana you hear");
    if (m_run.isOn()) {
        m_before = m_controls.panel->text();
        m_controls.panel->setText(waiting);
    } else if (m_controls.panel->text() == waiting) {
        m_controls.panel->setText(m_before);
    }
    m_controls.panel->setAccessibleName(m_controls.panel->text());
    place();
}

void ListeningDrill::kanaDrawn()
{
    m_showTimer->stop();
    m_noteTimer->stop();
    const bool say = m_run.drawn(m_state.hasQuestion());
    place();
    if (say)
        sayAgain();
}

bool ListeningDrill::answered(bool right)
{
    switch (m_run.answered(right)) {
    case ListeningRun::Next::DrawNow:
    case ListeningRun::Next::Nothing:
        return false;
    case ListeningRun::Next::SayAgain:
        sayAgain();
        return false;
    case ListeningRun::Next::ShowFirst:
        break;
    }
    // The answer is given: the picture may tell it now, to a reader too.
    DrawKanaPicture(m_pictures, m_state.TargetIdx(), m_controls.picture, KanaNaming::Told);
    m_controls.panel->setAccessibleName(kanaPictureName(m_pictures, m_state.TargetIdx()));
    m_controls.hint->setEnabled(false);
    place();
    m_showTimer->start();
    return true;
}

void ListeningDrill::sayAgain()
{
    if (m_noteTimer->isActive()) {
        hideNote();
        return;
    }
    if (m_state.hasQuestion())
        m_voice.say(kanaClip(m_state.TargetIdx()));
}

void ListeningDrill::addMenu(QWidget *on)
{
    on->addAction(m_switch);
    if (on->contextMenuPolicy() == Qt::DefaultContextMenu)
        on->setContextMenuPolicy(Qt::ActionsContextMenu);
}

HearingSign *ListeningDrill::sign()
{
    // Made when first shown: a drill that never listens has no trace of it,
    // for a screen reader either.
    if (m_sign)
        return m_sign;
    m_sign = new HearingSign(m_controls.panel);
    m_sign->setObjectName(QStringLiteral("HearingSign"));
    m_sign->setGeometry(m_controls.picture->geometry());
    m_sign->setToolTip(tr("Click or press %1 to hear it again: hearing it is free, not the hint.\n"
                          "%2 or the context menu: back to reading")
                               .arg(DrillKeyboard::listenKeyName(), DrillKeyboard::byEarKeyName()));
    connect(m_sign, &HearingSign::clicked, this, &ListeningDrill::sayAgain);
    return m_sign;
}

void ListeningDrill::place()
{
    // The note stands over everything until it goes.
    if (m_noteTimer->isActive())
        return;
    const bool asking = m_run.isOn() && m_state.hasQuestion() && !m_run.showsKana();
    m_controls.picture->setVisible(!asking);
    if (!asking && !m_sign)
        return;
    sign()->setNote(QString());
    m_sign->setAccessibleName(signName());
    m_sign->setVisible(asking);
    if (asking)
        m_controls.panel->setAccessibleName(questionName());
}

void ListeningDrill::showNote(const QString &note, bool sounds)
{
    sign()->setNote(note, sounds);
    m_sign->setAccessibleName(note);
    m_sign->show();
    m_sign->raise();
    m_noteTimer->start();
}

void ListeningDrill::hideNote()
{
    m_noteTimer->stop();
    place();
}
