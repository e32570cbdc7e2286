// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SpeakingPicture.h"

#include "ui/SayEachKanaKey.h"
#include "ui/Voice.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>
#include <QWidget>

#include <utility>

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
    if (m_voice.say(clip))
        Q_EMIT said(clip);
    return true;
}

QString SpeakingPicture::toolTipNow() const
{
    QStringList lines{tr("%1 (%2)").arg(m_action, sayEachKanaState())};
    if (!m_voice.canPlay())
        lines.append(tr("Sound cannot play on this computer"));
    lines.append(m_notes);
    return lines.join(QLatin1Char('\n'));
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
        if (mouse->button() == Qt::LeftButton && sayAt(mouse->position().toPoint()))
            return true;
        break;
    }
    case QEvent::ToolTip: {
        auto *help = static_cast<QHelpEvent *>(event);
        QToolTip::showText(help->globalPos(), toolTipNow(), m_picture);
        return true;
    }
    default:
        break;
    }
    return false;
}
