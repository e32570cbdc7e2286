// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "speech/SoundPlayer.h"

#include <QString>
#include <QStringList>

#include <functional>

class QObject;

// What says the kana's clips.  The player, and with it the voice's process
// that loads Qt Multimedia, is made on the first request rather than at
// start-up; where it cannot be had, or no device can play, every request is
// quietly dropped.  One voice at a time: a new request stops the clip still
// being said, so twenty quick clicks end in one kana, not a chorus.
//
// No request holds its caller: what the player answers comes back later,
// to the window that asked, if it is still there.
//
// The program has one (program()), which the shell hands to every window
// it opens; tests give the windows a voice with a fake player instead.
class Voice
{
public:
    using Answer = SoundPlayer::Answer;
    // Gives the player, or nullptr where sound cannot play at all.  The
    // voice calls it once, on the first request; what it gives lives as long
    // as the loader.
    using PlayerLoader = std::function<SoundPlayer *()>;

    explicit Voice(PlayerLoader loader);
    Voice(const Voice &) = delete;
    Voice &operator=(const Voice &) = delete;

    // The program's voice, which finds the voice's process (processLoader)
    // in the program's helper folders (kana/ProgramFolders.h) on first use.
    static Voice &program();

    // A loader of the player that runs the voice's process, torvelin-voice,
    // from the first of the folders that has it (speech/VoiceProcess.h).
    static PlayerLoader processLoader(const QStringList &folders);

    // Says the clip (kana/KanaSounds.h's name, "ka"), stopping the one still
    // being said.  heard, when given, is called once the player has
    // answered: true when the clip is on its way to a device, false where
    // nothing can be heard; never once context, when given, has gone.
    void say(const QString &clip, const QObject *context = nullptr, Answer heard = {});
    void stop();

    // Whether a request would be heard now, answered as say's is.  Asking
    // makes the player, as a request does, so ask when the answer is to be
    // shown, not when a window is built.
    void ask(const QObject *context, Answer answer);
    // What the player last answered: false once a request or a question
    // found that nothing can be heard, true again once one is heard.  True
    // while nothing has been asked, and while there is no player yet.
    bool couldPlay() const { return m_couldPlay; }
    // Whether the player has been asked for yet.
    bool isLoaded() const { return m_loaded; }

private:
    SoundPlayer *player();
    // The answer the player is given: it keeps couldPlay, then hands on to
    // answer while its context lasts.
    Answer passOn(const QObject *context, Answer answer);

    PlayerLoader m_loader;
    SoundPlayer *m_player = nullptr;
    bool m_loaded = false;
    bool m_couldPlay = true;
};
