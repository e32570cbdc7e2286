// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/SoundPlayer.h"

#include <QByteArray>
#include <QPointer>
#include <QString>

class QProcess;

// How long the voice's process may take to answer, in milliseconds.
struct VoiceTimeouts
{
    int start = 5000; // a new process: started, Qt Multimedia loaded, the server reached
    int answer = 1000; // one that runs already
};

// The program's player: the voice's own process (voice/, torvelin-voice),
// started at the first request and spoken to one line at a time on its
// standard input and output.  It alone loads Qt Multimedia, whose tie to the
// sound server, once lost, never comes back in the process that made it; so
// once a process has answered that nothing can be heard, or has died, the
// next request starts a new one, which meets whatever server runs then.  A
// request to a process that ran before is tried once more in a new one: the
// server may have gone and come back while the program was idle.  Nothing
// happens between requests: no timer, no retry while the program is idle.
//
// Every request waits for its answer, which the process gives once the clip
// is on its way to a device; a process that does not answer in time is
// killed, so a stuck sound server never hangs the program.  The process
// ends with the program: when this player goes, when the application goes,
// and, were the program killed, when its standard input closes.
class VoiceProcess : public SoundPlayer
{
public:
    explicit VoiceProcess(QString program, VoiceTimeouts timeouts = {});
    ~VoiceProcess() override;
    VoiceProcess(const VoiceProcess &) = delete;
    VoiceProcess &operator=(const VoiceProcess &) = delete;

    bool isAvailable() override;
    bool play(const QString &clip) override;
    void stop() override;

    // How many processes it has started, and the one running now (0 when
    // none runs): for the tests.
    int started() const { return m_started; }
    qint64 processId() const;

private:
    enum class Answer { Heard, Unheard, Unknown, None };

    Answer request(const QByteArray &line);
    Answer requestOnce(const QByteArray &line, bool &fresh);
    bool start();
    void kill();

    const QString m_program;
    const VoiceTimeouts m_timeouts;
    // A child of the application, so that it ends before the application
    // does, whoever outlives it.
    QPointer<QProcess> m_process;
    int m_started = 0;
};
