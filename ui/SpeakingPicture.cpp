// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SpeakingPicture.h"

#include "ui/SayEachKanaKey.h"
#include "speech/Voice.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>
#include <QWidget>

#include <utility>

// Turns a picture's mouse events into speech through an event filter on it. A left press looks up
// the clip at that point and hands it to the voice, whose reply decides whether said is emitted. A
// tooltip request shows its text at once and corrects it if the voice's answer changes the
// wording.
SpeakingPicture::SpeakingPicture(QWidget *picture, Voice &voice, const QString &action)
    : SpeakingPicture(picture, voice, ClipAt(), action)
{
}

SpeakingPicture::SpeakingPicture(QWidget *picture, Voice &voice, ClipAt clipAt, const QString &action)
    : QObject(picture)
    , m_picture(picture)
    , m_voice(voice)
    , m_clipAt(std::move(clipAt))
    , m_action(action)
{
    setObjectName(QStringLiteral("SpeakingPicture"));
    // An empty function, as the other constructor passes, means one clip for the whole picture, so
    // the cursor is set once here and pointAt leaves it alone.
    if (!m_clipAt) {
        m_picture->setCursor(Qt::PointingHandCursor);
    } else {
        // The pointer follows what lies under it, a kana or a gap.
        m_picture->setMouseTracking(true);
    }
    m_picture->installEventFilter(this);
}

bool SpeakingPicture::sayAt(QPoint pos)
{
    const QString clip = clipAt(pos);
    if (clip.isEmpty())
        return false;
    // Only what is heard is said: with no sound a click costs nothing.
    m_voice.say(clip, this, [this, clip](bool heard) {
        if (heard)
            Q_EMIT said(clip);
    });
    return true;
}

QString SpeakingPicture::toolTipText() const
{
    QStringList lines{tr("%1 (%2)").arg(m_action, sayEachKanaState())};
    if (!m_voice.couldPlay())
        lines.append(tr("Sound cannot play on this computer"));
    lines.append(m_notes);
    return lines.join(QLatin1Char('\n'));
}

void SpeakingPicture::showToolTip(QPoint at)
{
    const QString shown = toolTipText();
    QToolTip::showText(at, shown, m_picture);
    // The answer may come while the tooltip shows: it then tells it.
    m_voice.ask(this, [this, at, shown](bool) {
        // Replaces the text only while this same wording is still showing, since the tooltip may
        // have closed or given way to another before the answer comes.
        if (QToolTip::isVisible() && QToolTip::text() == shown && toolTipText() != shown)
            QToolTip::showText(at, toolTipText(), m_picture);
    });
}

void SpeakingPicture::pointAt(QPoint pos)
{
    if (!m_clipAt)
        return;
    if (m_clipAt(pos).isEmpty())
        m_picture->unsetCursor();
    else
        m_picture->setCursor(Qt::PointingHandCursor);
}

bool SpeakingPicture::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_picture)
        return false;
    switch (event->type()) {
    case QEvent::Enter:
        pointAt(static_cast<QEnterEvent *>(event)->position().toPoint());
        break;
    case QEvent::MouseMove:
        pointAt(static_cast<QMouseEvent *>(event)->position().toPoint());
        break;
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // A left press that finds a clip is consumed, so the picture never sees it; a press in a
        // gap or with another button goes on to the picture.
        if (mouse->button() == Qt::LeftButton && sayAt(mouse->position().toPoint()))
            return true;
        break;
    }
    case QEvent::ToolTip: {
        showToolTip(static_cast<QHelpEvent *>(event)->globalPos());
        return true;
    }
    default:
        break;
    }
    return false;
}
