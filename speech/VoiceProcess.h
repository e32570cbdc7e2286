// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "speech/SoundPlayer.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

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
// request to a process that had answered before is tried once more in a new
// one: the server may have gone and come back while the program was idle.
// Nothing happens between requests: no timer, no retry while the program is
// idle.
//
// A request is written to the process and left: its answer is read when
// the process gives it, once the clip is on its way to a device, and handed
// to the request's answer then, in the order asked.  The caller never waits,
// not even for a new process to start.  A process that does not answer in
// time is killed and its requests answered false, so a stuck sound server
// never hangs the voice.  The process ends with the program: when this
// player goes, when the application goes, and, were the program killed,
// when its standard input closes.
class VoiceProcess : public QObject, public SoundPlayer
{
public:
    explicit VoiceProcess(QString program, VoiceTimeouts timeouts = {});
    ~VoiceProcess() override;
    VoiceProcess(const VoiceProcess &) = delete;
    VoiceProcess &operator=(const VoiceProcess &) = delete;

    void ask(Answer answer) override;
    void play(const QString &clip, Answer answer) override;
    void stop() override;

    // How many processes it has started, and the one running now (0 when
    // none runs): for the tests.
    int started() const { return m_started; }
    qint64 processId() const;

private:
    struct Request
    {
        QByteArray line;
        Answer answer;
        // Sent to a process that had not answered yet: one that failed it
        // is no older than the request, and a new one would fare no better.
        bool fresh = false;
    };

    void send(Request request);
    void readAnswers();
    // The process is gone, or given up: what it still owed is tried once
    // more in a new one where it was not fresh, else answered false.
    void lose();
    void armDeadline();
    bool start();

    const QString m_program;
    const VoiceTimeouts m_timeouts;
    // A child of the application, so that it ends before the application
    // does, whoever outlives it.
    QPointer<QProcess> m_process;
    bool m_answered = false; // the running process has answered a request
    QList<Request> m_waiting; // written to it, not yet answered, oldest first
    QTimer m_deadline;
    int m_started = 0;
};
