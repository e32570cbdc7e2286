// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A voice with a fake player in place of its process, for the tests of the
// windows that speak: given to a window, what the window asks to be said is
// in played, and nothing of Qt Multimedia loads.

#include "speech/SayEachKana.h"
#include "speech/SoundPlayer.h"
#include "speech/Voice.h"

#include <QList>
#include <QStringList>

#include <algorithm>
#include <utility>

// It answers at once, unless told to keep its answers until answerAll(),
// as the voice's process keeps them until it has spoken.  It counts the
// voices it holds: play adds one, stop silences all.  A real player plays
// on after play() returns, so a voice that forgot to stop the last clip
// would show here as a second voice.
class FakePlayer : public SoundPlayer
{
public:
    bool available = true;
    bool answersAtOnce = true;
    QStringList played;
    QList<Answer> owed;
    int voices = 0;
    int mostVoices = 0;

    void ask(Answer answer) override { reply(std::move(answer)); }
    // Like a real player, it plays nothing while there is no device.
    void play(const QString &clip, Answer answer) override
    {
        if (available) {
            played.append(clip);
            mostVoices = std::max(mostVoices, ++voices);
        }
        reply(std::move(answer));
    }
    void stop() override { voices = 0; }

    void answerAll()
    {
        for (const Answer &answer : std::exchange(owed, {}))
            answer(available);
    }

private:
    void reply(Answer answer)
    {
        if (answersAtOnce)
            answer(available);
        else
            owed.append(std::move(answer));
    }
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
