// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

// What plays the kana's clips.  The program itself never links Qt
// Multimedia: the player that uses it runs in a process of its own
// (voice/), which the voice (speech/Voice.h) starts the first time a sound
// is asked for (speech/VoiceProcess.h), so start-up does not pay for it.
// Tests put a fake in its place.
//
// No request waits for the player: each is answered once, through the
// answer it is given, at once or later, as the player learns it.
class SoundPlayer
{
public:
    // Whether a sound is heard, or would be.
    using Answer = std::function<void(bool heard)>;

    virtual ~SoundPlayer() = default;

    // Whether a sound could be heard now: there is an output device to play
    // on.  It may change while the program runs, as a sound server comes or
    // goes.
    virtual void ask(Answer answer) = 0;

    // Starts saying the clip, named as kana/KanaSounds.h names it ("ka"),
    // and answers true once it is on its way to a device.  Where nothing can
    // play, nothing happens and it answers false.
    virtual void play(const QString &clip, Answer answer) = 0;

    // Stops whatever is still being said.
    virtual void stop() = 0;
};
