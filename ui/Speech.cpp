// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Speech.h"

#include "ui/SoundPlayer.h"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>

#include <utility>

namespace {

Speech::PlayerLoader &instanceLoader()
{
    static Speech::PlayerLoader loader = Speech::pluginLoader(Speech::pluginFolders());
    return loader;
}

} // namespace

Speech::Speech(PlayerLoader loader, QObject *parent)
    : QObject(parent)
    , m_loader(std::move(loader))
{
}

Speech &Speech::instance()
{
    // Forwarding, not holding, the loader lets a test put its own in place
    // after the voice has been made.
    static Speech speech([] { return instanceLoader()(); });
    return speech;
}

Speech::PlayerLoader Speech::setInstanceLoader(PlayerLoader loader)
{
    Speech &speech = instance();
    speech.stop();
    speech.m_player = nullptr;
    speech.m_loaded = false;
    if (!loader)
        loader = pluginLoader(pluginFolders());
    return std::exchange(instanceLoader(), std::move(loader));
}

Speech::PlayerLoader Speech::pluginLoader(const QStringList &folders)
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

QStringList Speech::pluginFolders()
{
    const QDir executable(QCoreApplication::applicationDirPath());
    return {executable.path(), QDir::cleanPath(executable.filePath(QStringLiteral(TORVELIN_VOICE_FOLDER)))};
}

bool Speech::say(const QString &clip)
{
    SoundPlayer *p = player();
    if (!p)
        return false;
    // Stopped first, so that the player never holds two voices at once
    // however it queues its requests.
    p->stop();
    return p->play(clip);
}

void Speech::sayIfEachKana(const QString &clip)
{
    if (m_eachKana)
        say(clip);
}

void Speech::stop()
{
    if (m_player)
        m_player->stop();
}

bool Speech::canPlay()
{
    SoundPlayer *p = player();
    return p && p->isAvailable();
}

void Speech::setSaysEachKana(bool on)
{
    if (on == m_eachKana)
        return;
    m_eachKana = on;
    Q_EMIT saysEachKanaChanged(on);
}

SoundPlayer *Speech::player()
{
    if (!m_loaded) {
        m_loaded = true;
        m_player = m_loader();
    }
    return m_player;
}
