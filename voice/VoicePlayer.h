// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/SoundPlayer.h"

#include <QHash>
#include <QObject>
#include <QPointer>

class QSoundEffect;

// The player of the kana's clips, with Qt Multimedia's QSoundEffect, built as
// the plugin that Voice (ui/Voice.h) loads on the first request.  Each clip
// keeps its own effect once it has been said, so a kana said again starts
// without decoding anew.
class VoicePlayer : public QObject, public SoundPlayer
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TorvelinSoundPlayer_iid)
    Q_INTERFACES(SoundPlayer)

public:
    explicit VoicePlayer(QObject *parent = nullptr);

    bool isAvailable() const override;
    bool play(const QString &clip) override;
    void stop() override;

private:
    static constexpr int ProbeRate = 16000; // the clips' own

    QSoundEffect *effect(const QString &clip);
    void forgetEffects();

    // The effects' owner, a child of the application.  The plugin's player
    // lives until the libraries are unloaded at exit, after Qt
    // Multimedia's own globals are gone; its effects must go with the
    // application, while those globals still stand.
    QPointer<QObject> m_owner;
    QHash<QString, QSoundEffect *> m_effects;
    QSoundEffect *m_playing = nullptr;
};
