// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What plays the kana's clips.  The program itself never links Qt
// Multimedia: the player that uses it runs in a process of its own
// (voice/), which the voice (ui/Voice.h) starts the first time a sound is
// asked for (ui/VoiceProcess.h), so start-up does not pay for it.  Tests
// put a fake in its place.
class SoundPlayer
{
public:
    virtual ~SoundPlayer() = default;

    // Whether a sound could be heard now: there is an output device to play
    // on.  It may change while the program runs, as a sound server comes or
    // goes.
    virtual bool isAvailable() = 0;

    // Starts saying the clip, a resource path such as ":/sounds/ka.wav", and
    // returns true as soon as it is on its way to a device.  Where nothing
    // can play, nothing happens and it returns false.
    virtual bool play(const QString &clip) = 0;

    // Stops whatever is still being said.
    virtual void stop() = 0;
};
