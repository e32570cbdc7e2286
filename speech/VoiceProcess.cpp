// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/VoiceProcess.h"

#include <QCoreApplication>
#include <QProcess>

#include <utility>

namespace {

// Ends on its own once told no more requests come; one that does not is
// killed.  Only the program's end waits for it (a player going, the
// application going): a process given up while the program runs is left to
// end, and goes once it has.
class VoiceChild : public QProcess
{
public:
    VoiceChild(int timeout, QObject *parent)
        : QProcess(parent)
        , m_timeout(timeout)
    {
    }
    ~VoiceChild() override
    {
        if (state() == NotRunning)
            return;
        closeWriteChannel();
        if (!waitForFinished(m_timeout)) {
            QProcess::kill();
            waitForFinished(m_timeout);
        }
    }

    // No more requests: it ends, and is deleted once it has.
    void letGo(bool kill)
    {
        disconnect();
        connect(this, &QProcess::finished, this, &QObject::deleteLater);
        if (state() == NotRunning) {
            deleteLater();
            return;
        }
        if (kill)
            QProcess::kill();
        else
            closeWriteChannel();
    }

private:
    const int m_timeout;
};

} // namespace

VoiceProcess::VoiceProcess(QString program, VoiceTimeouts timeouts)
    : m_program(std::move(program))
    , m_timeouts(timeouts)
{
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, [this] {
        // It has not answered in time: killed, not waited for.
        if (!m_process)
            return;
        static_cast<VoiceChild *>(m_process.data())->letGo(true);
        lose();
    });
}

VoiceProcess::~VoiceProcess()
{
    // Answers still owed go to no one: the windows asking are gone too.
    m_waiting.clear();
    delete m_process;
}

void VoiceProcess::ask(Answer answer)
{
    send({"ask", std::move(answer)});
}

void VoiceProcess::play(const QString &clip, Answer answer)
{
    send({"say " + clip.toUtf8(), std::move(answer)});
}

void VoiceProcess::stop()
{
    // Nothing is said where no process runs: none is started to say so.
    if (m_process && m_process->state() != QProcess::NotRunning)
        m_process->write("stop\n");
}

qint64 VoiceProcess::processId() const
{
    return m_process ? m_process->processId() : 0;
}

void VoiceProcess::send(Request request)
{
    if (!m_process && !start()) {
        if (request.answer)
            request.answer(false);
        return;
    }
    request.fresh = !m_answered;
    m_process->write(request.line + '\n');
    m_waiting.append(std::move(request));
    if (m_waiting.size() == 1)
        armDeadline();
}

void VoiceProcess::armDeadline()
{
    if (m_waiting.isEmpty())
        m_deadline.stop();
    else
        m_deadline.start(m_waiting.first().fresh ? m_timeouts.start : m_timeouts.answer);
}

void VoiceProcess::readAnswers()
{
    while (m_process && m_process->canReadLine() && !m_waiting.isEmpty()) {
        const QByteArray answer = m_process->readLine().trimmed();
        m_answered = true;
        Request request = m_waiting.takeFirst();
        if (answer == "unheard") {
            // It ends on its own, its server lost; what it was asked after
            // this goes to a new one, as this request may.
            static_cast<VoiceChild *>(m_process.data())->letGo(false);
            m_waiting.prepend(std::move(request));
            lose();
            return;
        }
        armDeadline();
        if (request.answer)
            request.answer(answer == "heard");
    }
}

void VoiceProcess::lose()
{
    m_deadline.stop();
    m_process = nullptr;
    const QList<Request> owed = std::exchange(m_waiting, {});
    for (const Request &request : owed) {
        if (!request.fresh)
            send({request.line, request.answer});
        else if (request.answer)
            request.answer(false);
    }
}

bool VoiceProcess::start()
{
    auto *process = new VoiceChild(m_timeouts.answer, QCoreApplication::instance());
    // Its notes are for no one: what a learner needs to know, the answers
    // tell.
    process->setStandardErrorFile(QProcess::nullDevice());
    connect(process, &QProcess::readyReadStandardOutput, this, &VoiceProcess::readAnswers);
    // Died, or never started: nothing more comes from it.
    connect(process, &QProcess::finished, this, [this, process] {
        if (process == m_process) {
            readAnswers();
            if (process == m_process) {
                process->letGo(false);
                lose();
            }
        }
    });
    connect(process, &QProcess::errorOccurred, this, [this, process](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart && process == m_process) {
            process->letGo(false);
            lose();
        }
    });
    process->start(m_program, {});
    if (process->state() == QProcess::NotRunning) {
        delete process;
        return false;
    }
    m_process = process;
    m_answered = false;
    ++m_started;
    return true;
}
