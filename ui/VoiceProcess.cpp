// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/VoiceProcess.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>

#include <utility>

namespace {

// Ends on its own once told no more requests come; one that does not is
// killed.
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

private:
    const int m_timeout;
};

} // namespace

VoiceProcess::VoiceProcess(QString program, VoiceTimeouts timeouts)
    : m_program(std::move(program))
    , m_timeouts(timeouts)
{
}

VoiceProcess::~VoiceProcess()
{
    delete m_process;
}

bool VoiceProcess::isAvailable()
{
    return request("ask") == Answer::Heard;
}

bool VoiceProcess::play(const QString &clip)
{
    // The process knows its clips by name: ":/sounds/ka.wav" is "ka".
    QStringView name = QStringView(clip).sliced(clip.lastIndexOf(QLatin1Char('/')) + 1);
    if (name.endsWith(u".wav"))
        name.chop(4);
    return request("say " + name.toUtf8()) == Answer::Heard;
}

void VoiceProcess::stop()
{
    // Nothing is said where no process runs: none is started to say so.
    if (m_process && m_process->state() == QProcess::Running)
        m_process->write("stop\n");
}

qint64 VoiceProcess::processId() const
{
    return m_process ? m_process->processId() : 0;
}

VoiceProcess::Answer VoiceProcess::request(const QByteArray &line)
{
    bool fresh = false;
    Answer answer = requestOnce(line, fresh);
    // A process that ran before may have lost a server that is back now.
    if (!fresh && (answer == Answer::Unheard || answer == Answer::None))
        answer = requestOnce(line, fresh);
    return answer;
}

VoiceProcess::Answer VoiceProcess::requestOnce(const QByteArray &line, bool &fresh)
{
    if (!m_process || m_process->state() != QProcess::Running) {
        delete m_process;
        if (!start())
            return Answer::None;
        fresh = true;
    }
    m_process->write(line + '\n');
    const QDeadlineTimer deadline(fresh ? m_timeouts.start : m_timeouts.answer);
    while (!m_process->canReadLine()) {
        if (deadline.hasExpired() || !m_process->waitForReadyRead(int(deadline.remainingTime()))) {
            kill();
            return Answer::None;
        }
    }
    const QByteArray answer = m_process->readLine().trimmed();
    if (answer == "heard")
        return Answer::Heard;
    if (answer == "unknown")
        return Answer::Unknown;
    // "unheard": the process ends on its own, its server lost.
    delete m_process;
    return answer == "unheard" ? Answer::Unheard : Answer::None;
}

bool VoiceProcess::start()
{
    auto *process = new VoiceChild(m_timeouts.answer, QCoreApplication::instance());
    // Its notes are for no one: what a learner needs to know, the answers
    // tell.
    process->setStandardErrorFile(QProcess::nullDevice());
    process->start(m_program, {});
    if (!process->waitForStarted(m_timeouts.start)) {
        delete process;
        return false;
    }
    m_process = process;
    ++m_started;
    return true;
}

void VoiceProcess::kill()
{
    if (!m_process)
        return;
    m_process->kill();
    m_process->waitForFinished(m_timeouts.answer);
    delete m_process;
}
