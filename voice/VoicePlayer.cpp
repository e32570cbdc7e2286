// SPDX-License-Identifier: GPL-3.0-or-later
#include "voice/VoicePlayer.h"

#include "voice/QuietMultimedia.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

VoicePlayer::VoicePlayer(QObject *parent)
    : QObject(parent)
{
    // Before the first call into Qt Multimedia, which is where it first
    // finds no sound server.
    quietMultimedia();
}

VoicePlayer::~VoicePlayer() = default;

bool VoicePlayer::isAvailable() const
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return false;
    // The device list outlives the sound server it came from: once the
    // server has gone away, Qt keeps listing its devices, yet no stream
    // opens on them.  A stream opened on nothing tells: it fails at once
    // where no server answers, and costs a millisecond or so where one does.
    QAudioFormat format;
    format.setSampleRate(ProbeRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    QAudioSink probe(device, format);
    QBuffer nothing;
    nothing.open(QIODevice::ReadOnly);
    probe.start(&nothing);
    const bool opened = probe.error() == QAudio::NoError;
    probe.stop();
    return opened;
}

bool VoicePlayer::play(const QString &clip)
{
    stop();
    if (QMediaDevices::defaultAudioOutput().isNull())
        return false;
    m_playing = std::make_unique<QSoundEffect>();
    m_playing->setSource(QUrl(QStringLiteral("qrc") + clip));
    m_playing->play();
    // Asked after the clip is on its way, so that the question does not
    // delay the sound.
    return isAvailable();
}

void VoicePlayer::stop()
{
    // Its stream goes with it: the next clip opens one of its own.
    m_playing.reset();
}
