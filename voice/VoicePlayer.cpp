// SPDX-License-Identifier: GPL-3.0-or-later
#include "voice/VoicePlayer.h"

#include "voice/QuietMultimedia.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

VoicePlayer::VoicePlayer(QObject *parent)
    : QObject(parent)
    , m_owner(new QObject(QCoreApplication::instance()))
{
    // Before the first call into Qt Multimedia, which is where it first
    // finds no sound server.
    quietMultimedia();
    connect(m_owner, &QObject::destroyed, this, &VoicePlayer::forgetEffects);
}

bool VoicePlayer::isAvailable() const
{
    return !QMediaDevices::audioOutputs().isEmpty();
}

bool VoicePlayer::play(const QString &clip)
{
    stop();
    if (!m_owner || !isAvailable())
        return false;
    m_playing = effect(clip);
    m_playing->play();
    return true;
}

void VoicePlayer::stop()
{
    if (m_playing)
        m_playing->stop();
    m_playing = nullptr;
}

QSoundEffect *VoicePlayer::effect(const QString &clip)
{
    QSoundEffect *&effect = m_effects[clip];
    if (!effect) {
        effect = new QSoundEffect(m_owner);
        effect->setSource(QUrl(QStringLiteral("qrc") + clip));
    }
    return effect;
}

void VoicePlayer::forgetEffects()
{
    m_effects.clear();
    m_playing = nullptr;
}
