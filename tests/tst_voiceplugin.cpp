// SPDX-License-Identifier: GPL-3.0-or-later
#include "kana/KanaSounds.h"
#include "ui/SoundPlayer.h"
#include "ui/Voice.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Whether the process has the library mapped: Qt Multimedia must come in
// with the first request, not at start-up.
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

} // namespace

class TestVoicePlugin : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void programDoesNotLinkMultimedia();
    void pluginLoadsOnFirstRequest();
    void noSoundServerIsQuiet();
};

void TestVoicePlugin::programDoesNotLinkMultimedia()
{
    const QByteArray program = linkedLibraries(QStringLiteral(TORVELIN_EXECUTABLE));
    QVERIFY(program.contains("libQt6Widgets"));
    QVERIFY2(!program.contains("libQt6Multimedia"), program.constData());
    // The plugin does, or the check above would prove nothing.
    QVERIFY(linkedLibraries(QStringLiteral(TORVELIN_VOICE_PLUGIN)).contains("libQt6Multimedia"));
}

void TestVoicePlugin::pluginLoadsOnFirstRequest()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    Voice speech(Voice::pluginLoader({QStringLiteral("/nonexistent"), QStringLiteral(TORVELIN_BUILD_DIR)}));
    QVERIFY(!processHas("libQt6Multimedia"));
    // No sound server here (see noSoundServerIsQuiet): the request is
    // dropped, at once and without a word.
    speech.say(kanaClip(6));
    QVERIFY(speech.isLoaded());
    QVERIFY(processHas("libQt6Multimedia"));
    QVERIFY(processHas("torvelin-voice"));
    QVERIFY(!speech.canPlay());
    speech.say(kanaClip(12));
    speech.stop();
}

void TestVoicePlugin::noSoundServerIsQuiet()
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

QTEST_GUILESS_MAIN(TestVoicePlugin)
#include "tst_voiceplugin.moc"
