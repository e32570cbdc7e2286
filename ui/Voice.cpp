// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Voice.h"

#include "ui/SoundPlayer.h"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>

#include <utility>

Voice::Voice(PlayerLoader loader)
    : m_loader(std::move(loader))
{
}

Voice &Voice::program()
{
    // The folders are looked up at the first request too, not when the
    // main window is made: start-up pays nothing for the voice.
    static Voice voice([] { return pluginLoader(pluginFolders())(); });
    return voice;
}

Voice::PlayerLoader Voice::pluginLoader(const QStringList &folders)
{
    return [folders]() -> SoundPlayer * {
        for (const QString &folder : folders) {
            // The loader may go: the plugin stays loaded, with its player,
            // for the rest of the run.  Unloading Qt Multimedia while its
            // sound server's threads run is not safe.
            QPluginLoader loader(QDir(folder).filePath(QStringLiteral("torvelin-voice")));
            if (auto *player = qobject_cast<SoundPlayer *>(loader.instance()))
                return player;
        }
        return nullptr;
    };
}

QStringList Voice::pluginFolders()
{
    const QDir executable(QCoreApplication::applicationDirPath());
    return {executable.path(), QDir::cleanPath(executable.filePath(QStringLiteral(TORVELIN_VOICE_FOLDER)))};
}

bool Voice::say(const QString &clip)
{
    SoundPlayer *p = player();
    if (!p)
        return false;
    // Stopped first, so that the player never holds two voices at once
    // however it queues its requests.
    p->stop();
    return p->play(clip);
}

void Voice::stop()
{
    if (m_player)
        m_player->stop();
}

bool Voice::canPlay()
{
    SoundPlayer *p = player();
    return p && p->isAvailable();
}

SoundPlayer *Voice::player()
{
    if (!m_loaded) {
        m_loaded = true;
        m_player = m_loader();
    }
    return m_player;
}
