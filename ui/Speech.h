// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class SoundPlayer;

// Where the windows ask for a kana to be said.  The player, and with it Qt
// Multimedia, is loaded on the first request rather than at start-up; where
// it cannot be had, or no device can play, every request is quietly dropped.
// One voice at a time: a new request stops the clip still being said, so
// twenty quick clicks end in one kana, not a chorus.
//
// It also holds the run's "say each kana" switch, which makes the drills and
// Classic Mode speak on their own; it is off at every start, since the
// program stores nothing.
class Speech : public QObject
{
    Q_OBJECT

public:
    // Gives the player, or nullptr where sound cannot play at all.  Speech
    // calls it once, on the first request, and does not own what it gives:
    // the plugin's player lives as long as the plugin.
    using PlayerLoader = std::function<SoundPlayer *()>;

    explicit Speech(PlayerLoader loader, QObject *parent = nullptr);

    // The program's voice, which loads the plugin (pluginLoader) on first use.
    static Speech &instance();
    // Puts another loader in place of the program's own and forgets any
    // player already loaded, so the next request loads again: the seam for
    // tests of the windows.  Returns the loader it replaces.
    static PlayerLoader setInstanceLoader(PlayerLoader loader);

    // A loader of the voice plugin from the first of the folders that has it.
    static PlayerLoader pluginLoader(const QStringList &folders);
    // Where the program looks for the plugin: next to the executable, as
    // in the build folder, and in its installed library folder.
    static QStringList pluginFolders();

    // Says the clip (a resource path, kana/KanaSounds.h), stopping the one
    // still being said.  An explicit request: it plays whatever the switch.
    // True when the clip is on its way to a device; false where nothing can
    // be heard.
    bool say(const QString &clip);
    // Says the clip only while "say each kana" is on: for the windows'
    // own speaking after a right answer or at a reveal.
    void sayIfEachKana(const QString &clip);
    void stop();

    // Whether a request would be heard now: for the tooltips of what
    // speaks.  Asking loads the player, as a request does, so ask when the
    // answer is shown, not when a window is built.
    bool canPlay();
    // Whether the player has been asked for yet.
    bool isLoaded() const { return m_loaded; }

    bool saysEachKana() const { return m_eachKana; }
    void setSaysEachKana(bool on);
    void toggleSaysEachKana() { setSaysEachKana(!m_eachKana); }

Q_SIGNALS:
    void saysEachKanaChanged(bool on);

private:
    SoundPlayer *player();

    PlayerLoader m_loader;
    SoundPlayer *m_player = nullptr;
    bool m_loaded = false;
    bool m_eachKana = false;
};
