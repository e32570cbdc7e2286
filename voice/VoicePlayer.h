// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QObject>
#include <QString>

class QSoundEffect;

// The player of the kana's clips, with Qt Multimedia's QSoundEffect, inside
// the voice's own process (voice/main.cpp).  Each clip keeps its own effect
// once it has been said, so a kana said again starts without decoding anew.
class VoicePlayer : public QObject
{
    Q_OBJECT

public:
    explicit VoicePlayer(QObject *parent = nullptr);

    // Whether a sound could be heard now: there is an output device and a
    // stream opens on it.
    bool isAvailable() const;
    // Stops the clip still being said and starts this one, a resource path
    // such as ":/sounds/ka.wav"; true when it is on its way to a device.
    bool play(const QString &clip);
    void stop();

private:
    static constexpr int ProbeRate = 16000; // the clips' own

    QSoundEffect *effect(const QString &clip);

    QHash<QString, QSoundEffect *> m_effects;
    QSoundEffect *m_playing = nullptr;
};
