// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Voice.h"

#include "ui/VoiceProcess.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <memory>
#include <utility>

Voice::Voice(PlayerLoader loader)
    : m_loader(std::move(loader))
{
}

Voice &Voice::program()
{
    // The folders are looked up at the first request too, not when the
    // main window is made: start-up pays nothing for the voice.  The
    // loader is kept, as it keeps the player it gives.
    static Voice voice([loader = PlayerLoader()]() mutable {
        loader = processLoader(processFolders());
        return loader();
    });
    return voice;
}

Voice::PlayerLoader Voice::processLoader(const QStringList &folders)
{
    auto player = std::make_shared<std::unique_ptr<VoiceProcess>>();
    return [folders, player]() -> SoundPlayer * {
        for (const QString &folder : folders) {
            const QFileInfo program(QDir(folder).filePath(QStringLiteral("torvelin-voice")));
            if (program.isFile() && program.isExecutable()) {
                *player = std::make_unique<VoiceProcess>(program.filePath());
                return player->get();
            }
        }
        return nullptr;
    };
}

QStringList Voice::processFolders()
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
