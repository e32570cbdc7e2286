// SPDX-License-Identifier: GPL-3.0-or-later
#include "kana/KanaSounds.h"
#include "speech/Voice.h"
#include "speech/VoiceProcess.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <functional>
#include <memory>
#include <optional>

namespace {

// Whether the process has the library mapped: Qt Multimedia never enters
// the program's own process.
bool processHas(QByteArrayView library)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
}

QByteArray linkedLibraries(const QString &file)
{
    QProcess ldd;
    ldd.start(QStringLiteral("ldd"), {file});
    if (!ldd.waitForFinished(30000) || ldd.exitCode() != 0)
        return {};
    return ldd.readAllStandardOutput();
}

bool processRuns(qint64 pid)
{
    return pid > 0 && QFile::exists(QStringLiteral("/proc/%1").arg(pid));
}

// The answer a request gets, waited for here: the request itself returns
// at once.  Nothing when none comes within half a minute.
std::optional<bool> answerTo(const std::function<void(const SoundPlayer::Answer &)> &request)
{
    auto answer = std::make_shared<std::optional<bool>>();
    request([answer](bool heard) { *answer = heard; });
    (void)QTest::qWaitFor([&answer] { return answer->has_value(); }, 30000);
    return *answer;
}

bool heard(VoiceProcess &player, const QString &clip)
{
    return answerTo([&](const SoundPlayer::Answer &answer) { player.play(clip, answer); }) == true;
}

bool canHear(VoiceProcess &player)
{
    return answerTo([&](const SoundPlayer::Answer &answer) { player.ask(answer); }) == true;
}

bool said(Voice &voice, const QString &clip)
{
    return answerTo([&](const SoundPlayer::Answer &answer) { voice.say(clip, nullptr, answer); }) == true;
}

// A stand-in for the voice's process that answers as the real one does over
// a sound server the test makes and breaks with a file: the file holds the
// server's generation ("1", "2"...) or "down".  A process hears only the
// generation it started under, as Qt Multimedia reaches its server once;
// once it has answered "unheard" it ends.  "say hang" is never answered and
// "say die" ends it without a word; "say hold" is answered once the test
// lets it (release()).
class FakeVoiceProcess
{
public:
    FakeVoiceProcess()
    {
        setServer("1");
        QFile script(program());
        script.open(QIODevice::WriteOnly);
        script.write("#!/bin/bash\n"
                     "server=" + QFile::encodeName(m_folder.filePath(QStringLiteral("server"))) + "\n"
                     "generation=$(<\"$server\")\n"
                     "while read -r request; do\n"
                     "    case $request in\n"
                     "        stop) continue ;;\n"
                     "        'say hang') exec sleep 60 ;;\n"
                     "        'say die') exit 3 ;;\n"
                     "        'say hold') until [ -e " + QFile::encodeName(m_folder.filePath(QStringLiteral("go"))) + " ]; do sleep 0.05; done ;;\n"
                     "    esac\n"
                     "    if [ \"$generation\" != down ] && [ \"$(<\"$server\")\" = \"$generation\" ]; then\n"
                     "        echo heard\n"
                     "    else\n"
                     "        echo unheard\n"
                     "        exit 0\n"
                     "    fi\n"
                     "done\n");
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QString program() const { return m_folder.filePath(QStringLiteral("voice")); }
    void release()
    {
        QFile go(m_folder.filePath(QStringLiteral("go")));
        go.open(QIODevice::WriteOnly);
    }
    void setServer(QByteArrayView state)
    {
        QFile server(m_folder.filePath(QStringLiteral("server")));
        server.open(QIODevice::WriteOnly);
        server.write(state.data(), state.size());
    }

private:
    QTemporaryDir m_folder;
};

} // namespace

class TestVoiceProcess : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void programDoesNotLinkMultimedia();
    void processStartsOnFirstRequest();
    void noSoundServerIsQuiet();
    void voiceProcessTakesOnlyItsClips_data();
    void voiceProcessTakesOnlyItsClips();
    void voiceProcessEndsWithItsInput();
    void serverGoneAndBack_data();
    void serverGoneAndBack();
    void failedProcessIsReplaced_data();
    void failedProcessIsReplaced();
    void noProcessOutlivesThePlayer();
    void requestsNeverHoldTheCaller();
};

void TestVoiceProcess::programDoesNotLinkMultimedia()
{
    const QByteArray program = linkedLibraries(QStringLiteral(TORVELIN_EXECUTABLE));
    QVERIFY(program.contains("libQt6Widgets"));
    QVERIFY2(!program.contains("libQt6Multimedia"), program.constData());
    // The voice's process does, or the check above would prove nothing.
    QVERIFY(linkedLibraries(QStringLiteral(TORVELIN_VOICE_PROCESS)).contains("libQt6Multimedia"));
}

void TestVoiceProcess::processStartsOnFirstRequest()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    Voice speech(Voice::processLoader({QStringLiteral("/nonexistent"), QStringLiteral(TORVELIN_BUILD_DIR)}));
    speech.stop();
    QVERIFY(!speech.isLoaded());
    // No sound server here (see noSoundServerIsQuiet): the request is
    // dropped, at once and without a word, and the process that found no
    // server has ended.
    QVERIFY(!said(speech, kanaClip(6)));
    QVERIFY(speech.isLoaded());
    QVERIFY(!speech.couldPlay());
    QVERIFY(!said(speech, kanaClip(12)));
    speech.stop();
    QVERIFY(!processHas("libQt6Multimedia"));
}

void TestVoiceProcess::noSoundServerIsQuiet()
{
    // The program's own voice, found next to the executable, in a session
    // with no sound server at all: nothing hangs and nothing is written.
    // The server the test's environment names is not there, and naming one
    // keeps libpulse from starting a server of its own.
    QVERIFY(qEnvironmentVariableIsSet("PULSE_SERVER"));
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
    environment.remove(QStringLiteral("QT_LOGGING_RULES"));
    QProcess say;
    say.setProcessEnvironment(environment);
    say.start(QStringLiteral(TORVELIN_SAY), {QStringLiteral("--wait"), QStringLiteral("200"),
                                             QStringLiteral("ka"), QStringLiteral("shi")});
    QVERIFY(say.waitForFinished(30000));
    QCOMPARE(say.exitStatus(), QProcess::NormalExit);
    QCOMPARE(say.exitCode(), 0);
    QCOMPARE(say.readAllStandardOutput(), QByteArray("unavailable\n"));
    QCOMPARE(say.readAllStandardError(), QByteArray());
}

void TestVoiceProcess::voiceProcessTakesOnlyItsClips_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::newRow("a clip it does not carry") << QByteArray("say kaa");
    QTest::newRow("a path out of its clips") << QByteArray("say ../sounds/ka");
    QTest::newRow("a resource path") << QByteArray("say :/sounds/ka.wav");
    QTest::newRow("more after the name") << QByteArray("say ka ka");
    QTest::newRow("no name") << QByteArray("say ");
    QTest::newRow("no such request") << QByteArray("play ka");
    QTest::newRow("a line longer than any request") << QByteArray(5000, 'k');
}

void TestVoiceProcess::voiceProcessTakesOnlyItsClips()
{
    // The real process, asked what it must not do, then something it can:
    // with no sound server that is answered "unheard", and it ends.
    QFETCH(QByteArray, request);
    QProcess voice;
    voice.start(QStringLiteral(TORVELIN_VOICE_PROCESS), {});
    QVERIFY(voice.waitForStarted(10000));
    voice.write(request + "\nsay ka\n");
    QVERIFY(voice.waitForFinished(10000));
    QCOMPARE(voice.exitStatus(), QProcess::NormalExit);
    QCOMPARE(voice.exitCode(), 0);
    QCOMPARE(voice.readAllStandardOutput(), QByteArray("unknown\nunheard\n"));
    QCOMPARE(voice.readAllStandardError(), QByteArray());
}

void TestVoiceProcess::voiceProcessEndsWithItsInput()
{
    // The program gone, however it went: its end of the pipe closes.
    QProcess voice;
    voice.start(QStringLiteral(TORVELIN_VOICE_PROCESS), {});
    QVERIFY(voice.waitForStarted(10000));
    voice.write("stop\n");
    voice.closeWriteChannel();
    QVERIFY(voice.waitForFinished(10000));
    QCOMPARE(voice.exitStatus(), QProcess::NormalExit);
    QCOMPARE(voice.exitCode(), 0);
    QCOMPARE(voice.readAllStandardOutput(), QByteArray());
}

void TestVoiceProcess::serverGoneAndBack_data()
{
    QTest::addColumn<bool>("askedWhileGone");
    QTest::newRow("asked while it is gone") << true;
    QTest::newRow("not asked until it is back") << false;
}

void TestVoiceProcess::serverGoneAndBack()
{
    QFETCH(bool, askedWhileGone);
    FakeVoiceProcess fake;
    VoiceProcess player(fake.program());
    QVERIFY(heard(player, kanaClip(6)));
    QVERIFY(canHear(player));
    const qint64 first = player.processId();
    QCOMPARE(player.started(), 1);

    fake.setServer("down");
    if (askedWhileGone) {
        QVERIFY(!heard(player, kanaClip(6)));
        QVERIFY(!canHear(player));
        QVERIFY(!heard(player, kanaClip(7)));
        // The process that lost its server ended; no other waits.
        QTRY_VERIFY(!processRuns(first));
        QCOMPARE(player.processId(), 0);
    }
    const int startedBefore = player.started();

    fake.setServer("2");
    // The first request after the server's return is heard.
    QVERIFY(heard(player, kanaClip(6)));
    QVERIFY(canHear(player));
    QVERIFY(heard(player, kanaClip(7)));
    QTRY_VERIFY(!processRuns(first));
    QCOMPARE(player.started(), startedBefore + 1);
}

void TestVoiceProcess::failedProcessIsReplaced_data()
{
    QTest::addColumn<QString>("failing");
    QTest::newRow("it does not answer") << QStringLiteral("hang");
    QTest::newRow("it ends without a word") << QStringLiteral("die");
    QTest::newRow("it is killed between requests") << QString();
}

void TestVoiceProcess::failedProcessIsReplaced()
{
    QFETCH(QString, failing);
    FakeVoiceProcess fake;
    VoiceProcess player(fake.program(), VoiceTimeouts{1500, 300});
    QVERIFY(heard(player, kanaClip(6)));
    const qint64 first = player.processId();

    QElapsedTimer clock;
    clock.start();
    if (failing.isEmpty()) {
        // Killed while idle: the next request is heard through a new one.
        QVERIFY(::kill(pid_t(first), SIGKILL) == 0);
        QVERIFY(heard(player, kanaClip(7)));
    } else {
        // Tried in the process that ran and once more in a new one; both
        // fail, and the voice gives up on a process that does not answer
        // rather than wait the minute it would take to end on its own.
        QCOMPARE(answerTo([&](const SoundPlayer::Answer &answer) { player.play(failing, answer); }),
                 std::optional<bool>(false));
        QVERIFY2(clock.elapsed() < 30000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(player.processId(), 0);
        QVERIFY(heard(player, kanaClip(7)));
    }
    // The failed one is gone, not even left a zombie.
    QTRY_VERIFY(!processRuns(first));
    QVERIFY(processRuns(player.processId()));
}

void TestVoiceProcess::noProcessOutlivesThePlayer()
{
    FakeVoiceProcess fake;
    qint64 pid = 0;
    {
        VoiceProcess player(fake.program());
        QVERIFY(heard(player, kanaClip(6)));
        pid = player.processId();
        QVERIFY(processRuns(pid));
    }
    // Ended and waited for: gone, not even a zombie.
    QVERIFY(!processRuns(pid));
}

void TestVoiceProcess::requestsNeverHoldTheCaller()
{
    // A process slow to answer, as a new one is while it loads Qt
    // Multimedia and reaches its server: the request returns before the
    // answer exists, the window goes on, and the answer comes when the
    // process gives it, to each request in the order asked.
    FakeVoiceProcess fake;
    VoiceProcess player(fake.program(), VoiceTimeouts{30000, 30000});
    QStringList answers;
    player.play(QStringLiteral("hold"), [&answers](bool heard) { answers.append(heard ? "hold heard" : "hold unheard"); });
    player.play(kanaClip(6), [&answers](bool heard) { answers.append(heard ? "ki heard" : "ki unheard"); });
    player.ask([&answers](bool heard) { answers.append(heard ? "can hear" : "cannot hear"); });
    // The process waits for the test, not the test for the process.
    QVERIFY(answers.isEmpty());
    QVERIFY(processRuns(player.processId()));

    fake.release();
    QTRY_COMPARE(answers, (QStringList{"hold heard", "ki heard", "can hear"}));
    QCOMPARE(player.started(), 1);
}

QTEST_GUILESS_MAIN(TestVoiceProcess)
#include "tst_voiceprocess.moc"
