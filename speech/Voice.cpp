// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/Voice.h"

#include "kana/ProgramFolders.h"
#include "speech/VoiceProcess.h"

#include <QDir>
#include <QFileInfo>
#include <QObject>
#include <QPointer>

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
        loader = processLoader(helperFolders());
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

void Voice::say(const QString &clip, const QObject *context, Answer heard)
{
    SoundPlayer *p = player();
    if (!p) {
        passOn(context, std::move(heard))(false);
        return;
    }
    // Stopped first, so that the player never holds two voices at once
    // however it queues its requests.
    p->stop();
    p->play(clip, passOn(context, std::move(heard)));
}

void Voice::stop()
{
    if (m_player)
        m_player->stop();
}

void Voice::ask(const QObject *context, Answer answer)
{
    SoundPlayer *p = player();
    if (!p) {
        passOn(context, std::move(answer))(false);
        return;
    }
    p->ask(passOn(context, std::move(answer)));
}

Voice::Answer Voice::passOn(const QObject *context, Answer answer)
{
    return [this, guard = QPointer<const QObject>(context), hasContext = context != nullptr,
            answer = std::move(answer)](bool heard) {
        m_couldPlay = heard;
        if (answer && (!hasContext || guard))
            answer(heard);
    };
}

SoundPlayer *Voice::player()
{
    if (!m_loaded) {
        m_loaded = true;
        m_player = m_loader();
        if (!m_player)
            m_couldPlay = false;
    }
    return m_player;
}
