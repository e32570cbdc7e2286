// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's voice with a fake player in place of the plugin, for the
// tests of the windows that speak: what a window asks to be said is in
// played, and nothing of Qt Multimedia loads.

#include "ui/SoundPlayer.h"
#include "ui/Speech.h"

#include <QStringList>

#include <utility>

class FakePlayer : public SoundPlayer
{
public:
    bool available = true;
    QStringList played;

    bool isAvailable() const override { return available; }
    // Like a real player, it plays nothing while there is no device.
    bool play(const QString &clip) override
    {
        if (available)
            played.append(clip);
        return available;
    }
    void stop() override {}
};

// Puts a fake player behind Speech::instance() for its lifetime, with "say
// each kana" off, and the program's own loader back afterwards.
class FakeVoice
{
public:
    FakeVoice()
        : m_programs(Speech::setInstanceLoader([this] { return &player; }))
    {
        Speech::instance().setSaysEachKana(false);
    }
    ~FakeVoice()
    {
        Speech::instance().setSaysEachKana(false);
        Speech::setInstanceLoader(std::move(m_programs));
    }
    FakeVoice(const FakeVoice &) = delete;
    FakeVoice &operator=(const FakeVoice &) = delete;

    FakePlayer player;

private:
    Speech::PlayerLoader m_programs;
};
