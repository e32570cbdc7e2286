// SPDX-License-Identifier: GPL-3.0-or-later
// torvelin-voice: the program's voice, in a process of its own, which the
// program starts at its first request for a sound (speech/VoiceProcess.h).  It
// reads one request a line on standard input:
//
//   say NAME   stops the clip still being said and says the clip NAME ("ka");
//              answers "heard" when it is on its way to a device, "unheard"
//              when nothing can be heard, "unknown" when it carries no such
//              clip
//   ask        whether a sound would be heard now: "heard" or "unheard"
//   stop       stops the clip still being said; no answer
//
// and answers in a line on standard output; anything else is answered
// "unknown".  It ends when its standard input closes, as it does when the
// program goes, however it goes; and after it has answered "unheard": Qt
// Multimedia connects to the sound server once in a process's life and
// never again once it has lost it, so a new process, which the program
// starts at its next request, is the way to a server that has come back.
#include "voice/VoicePlayer.h"

#include <QCoreApplication>
#include <QDir>
#include <QSet>
#include <QSocketNotifier>

#include <cerrno>
#include <unistd.h>

namespace {

// Reads the requests as they come and answers them.
class Requests : public QObject
{
public:
    explicit Requests(VoicePlayer &player)
        : m_player(player)
        , m_clips(carriedClips())
        , m_input(STDIN_FILENO, QSocketNotifier::Read)
    {
        connect(&m_input, &QSocketNotifier::activated, this, &Requests::readSome);
    }

private:
    // No request is longer; a longer line is dropped unread.
    static constexpr qsizetype LongestLine = 64;

    // The names of the clips compiled in: nothing else is ever said.
    static QSet<QString> carriedClips()
    {
        QSet<QString> names;
        const QStringList files = QDir(QStringLiteral(":/sounds")).entryList({QStringLiteral("*.wav")}, QDir::Files);
        for (const QString &file : files)
            names.insert(file.chopped(4));
        return names;
    }

    void readSome()
    {
        char chunk[256];
        const ssize_t got = ::read(STDIN_FILENO, chunk, sizeof chunk);
        if (got < 0 && (errno == EINTR || errno == EAGAIN))
            return;
        if (got <= 0) {
            end();
            return;
        }
        m_pending.append(chunk, got);
        for (qsizetype newline; (newline = m_pending.indexOf('\n')) >= 0;) {
            const QByteArray line = m_pending.left(newline);
            m_pending.remove(0, newline + 1);
            if (!answer(line)) {
                end();
                return;
            }
        }
        if (m_pending.size() > LongestLine)
            m_pending.clear();
    }

    // Acts on one request; false once the process has answered that nothing
    // can be heard.
    bool answer(QByteArrayView request)
    {
        bool heard = false;
        if (request == "stop") {
            m_player.stop();
            return true;
        }
        if (request == "ask") {
            heard = m_player.isAvailable();
        } else if (request.startsWith("say ") && m_clips.contains(QString::fromUtf8(request.sliced(4)))) {
            heard = m_player.play(QStringLiteral(":/sounds/%1.wav").arg(QString::fromUtf8(request.sliced(4))));
        } else {
            write("unknown\n");
            return true;
        }
        write(heard ? "heard\n" : "unheard\n");
        return heard;
    }

    static void write(QByteArrayView line)
    {
        for (qsizetype done = 0; done < line.size();) {
            const ssize_t wrote = ::write(STDOUT_FILENO, line.data() + done, size_t(line.size() - done));
            if (wrote < 0 && errno == EINTR)
                continue;
            if (wrote <= 0)
                return;
            done += wrote;
        }
    }

    void end()
    {
        m_input.setEnabled(false);
        m_player.stop();
        QCoreApplication::quit();
    }

    VoicePlayer &m_player;
    const QSet<QString> m_clips;
    QSocketNotifier m_input;
    QByteArray m_pending;
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    VoicePlayer player;
    Requests requests(player);
    return app.exec();
}
