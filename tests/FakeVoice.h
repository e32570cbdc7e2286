// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A voice with a fake player in place of its process, for the tests of the
// windows that speak: given to a window, what the window asks to be said is
// in played, and nothing of Qt Multimedia loads.

#include "ui/SayEachKana.h"
#include "ui/SoundPlayer.h"
#include "ui/Voice.h"

#include <QStringList>

class FakePlayer : public SoundPlayer
{
public:
    bool available = true;
    QStringList played;

    bool isAvailable() override { return available; }
    // Like a real player, it plays nothing while there is no device.
    bool play(const QString &clip) override
    {
        if (available)
            played.append(clip);
        return available;
    }
    void stop() override {}
};

// The voice, with "say each kana" off while it lives.
class FakeVoice : public Voice
{
public:
    FakeVoice()
        : Voice([this] { return &player; })
    {
        SayEachKana::run().set(false);
    }
    ~FakeVoice() { SayEachKana::run().set(false); }

    FakePlayer player;
};
