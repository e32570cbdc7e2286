// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class SoundPlayer;

// What says the kana's clips.  The player, and with it the voice's process
// that loads Qt Multimedia, is made on the first request rather than at
// start-up; where it cannot be had, or no device can play, every request is
// quietly dropped.  One voice at a time: a new request stops the clip still
// being said, so twenty quick clicks end in one kana, not a chorus.
//
// The program has one (program()), which the shell hands to every window
// it opens; tests give the windows a voice with a fake player instead.
class Voice
{
public:
    // Gives the player, or nullptr where sound cannot play at all.  The
    // voice calls it once, on the first request; what it gives lives as long
    // as the loader.
    using PlayerLoader = std::function<SoundPlayer *()>;

    explicit Voice(PlayerLoader loader);
    Voice(const Voice &) = delete;
    Voice &operator=(const Voice &) = delete;

    // The program's voice, which finds the voice's process (processLoader)
    // in processFolders() on first use.
    static Voice &program();

    // A loader of the player that runs the voice's process, torvelin-voice,
    // from the first of the folders that has it (ui/VoiceProcess.h).
    static PlayerLoader processLoader(const QStringList &folders);
    // Where the program looks for it: next to the executable, as in the
    // build folder, and in its installed library folder.
    static QStringList processFolders();

    // Says the clip (a resource path, kana/KanaSounds.h), stopping the one
    // still being said.  True when the clip is on its way to a device;
    // false where nothing can be heard.
    bool say(const QString &clip);
    void stop();

    // Whether a request would be heard now: for the tooltips of what
    // speaks.  Asking makes the player, as a request does, so ask when the
    // answer is shown, not when a window is built.
    bool canPlay();
    // Whether the player has been asked for yet.
    bool isLoaded() const { return m_loaded; }

private:
    SoundPlayer *player();

    PlayerLoader m_loader;
    SoundPlayer *m_player = nullptr;
    bool m_loaded = false;
};
