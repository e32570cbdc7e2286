// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QSoundEffect;

// The player of the kana's clips, with Qt Multimedia's QSoundEffect, inside
// the voice's own process (voice/main.cpp).
//
// Every clip said gets an effect of its own, made for it and dropped when
// the next one starts, however often the same kana is asked for.  An
// effect keeps one audio stream for its life and restarts it at each
// play(); Qt 6.4's PulseAudio stream asks the server at every restart for
// about two thirds of the buffer it was given the time before (4640 bytes,
// then 2960, 2120, ... 90), and from the fifth restart or so it is too
// small to be fed: the stream says it plays and nothing is heard.  A new
// effect opens a new stream at the full size.  Qt keeps the clips it has
// decoded, so a kana said again is not decoded anew.
class VoicePlayer : public QObject
{
    Q_OBJECT

public:
    explicit VoicePlayer(QObject *parent = nullptr);
    ~VoicePlayer() override;

    // Whether a sound could be heard now: there is an output device and a
    // stream opens on it.
    bool isAvailable() const;
    // Stops the clip still being said and starts this one, a resource path
    // such as ":/sounds/ka.wav"; true when it is on its way to a device.
    // The same clip may be asked for again at once, as often as wanted.
    bool play(const QString &clip);
    void stop();

private:
    static constexpr int ProbeRate = 16000; // the clips' own

    std::unique_ptr<QSoundEffect> m_playing;
};
