// SPDX-License-Identifier: GPL-3.0-or-later
#include "kana/KanaSounds.h"
#include "ui/SoundPlayer.h"
#include "ui/SayEachKana.h"
#include "ui/Voice.h"

#include <QSignalSpy>
#include <QTest>

#include <algorithm>

namespace {

// Counts the voices a player holds: play adds one, stop silences all.  A
// real player plays on after play() returns, so a voice that forgot to stop
// the last clip would show here as a second voice.
class FakePlayer : public SoundPlayer
{
public:
    bool available = true;
    QStringList played;
    int voices = 0;
    int mostVoices = 0;

    bool isAvailable() override { return available; }
    bool play(const QString &clip) override
    {
        played.append(clip);
        mostVoices = std::max(mostVoices, ++voices);
        return available;
    }
    void stop() override { voices = 0; }
};

// A loader that counts how often it is asked.
struct CountingLoader
{
    SoundPlayer *player = nullptr;
    int loads = 0;

    Voice::PlayerLoader loader()
    {
        return [this] {
            ++loads;
            return player;
        };
    }
};

enum class Request { Say, CanPlay };

} // namespace

Q_DECLARE_METATYPE(Request)

class TestVoice : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void loadsOnFirstRequestOnly_data();
    void loadsOnFirstRequestOnly();
    void oneVoiceAtATime();
    void withoutPlayerNothingPlays();
    void canPlayFollowsTheDevice();
    void eachKanaIsOffAtStartAndSwitches();
};

void TestVoice::loadsOnFirstRequestOnly_data()
{
    QTest::addColumn<Request>("first");
    QTest::newRow("say") << Request::Say;
    QTest::newRow("tooltip asks whether it can play") << Request::CanPlay;
}

void TestVoice::loadsOnFirstRequestOnly()
{
    QFETCH(Request, first);
    FakePlayer player;
    CountingLoader counting{&player};
    Voice speech(counting.loader());

    // Made and stopped: still nothing loaded.
    speech.stop();
    QCOMPARE(counting.loads, 0);
    QVERIFY(!speech.isLoaded());

    const QString ka = kanaClip(6);
    switch (first) {
    case Request::Say: speech.say(ka); break;
    case Request::CanPlay: QVERIFY(speech.canPlay()); break;
    }
    QCOMPARE(counting.loads, 1);
    QVERIFY(speech.isLoaded());

    speech.say(kanaClip(12));
    speech.canPlay();
    speech.say(dakuonClip(0, 0));
    QCOMPARE(counting.loads, 1);
    QCOMPARE(player.played.last(), dakuonClip(0, 0));
}

void TestVoice::oneVoiceAtATime()
{
    FakePlayer player;
    CountingLoader counting{&player};
    Voice speech(counting.loader());

    // Twenty clicks in a second, as an impatient learner gives them.
    for (int n = 1; n <= 20; ++n)
        speech.say(kanaClip(n));
    QCOMPARE(player.played.size(), 20);
    QCOMPARE(player.mostVoices, 1);
    QCOMPARE(player.played.last(), kanaClip(20));

    speech.stop();
    QCOMPARE(player.voices, 0);
}

void TestVoice::withoutPlayerNothingPlays()
{
    // No voice process to be found: every request is dropped, and
    // the player is looked for once in the run, not at every click.
    CountingLoader counting;
    Voice speech(counting.loader());
    speech.say(kanaClip(1));
    speech.say(kanaClip(2));
    speech.stop();
    QVERIFY(!speech.canPlay());
    QCOMPARE(counting.loads, 1);
}

void TestVoice::canPlayFollowsTheDevice()
{
    // A sound server that comes or goes while the program runs.
    FakePlayer player;
    CountingLoader counting{&player};
    Voice speech(counting.loader());
    QVERIFY(speech.canPlay());
    player.available = false;
    QVERIFY(!speech.canPlay());
    player.available = true;
    QVERIFY(speech.canPlay());
}

void TestVoice::eachKanaIsOffAtStartAndSwitches()
{
    // The learner's switch: off at every start, and told to whoever
    // listens only when it changes.
    SayEachKana &eachKana = SayEachKana::run();
    QVERIFY(!eachKana.isOn());
    QSignalSpy switched(&eachKana, &SayEachKana::changed);

    eachKana.toggle();
    QVERIFY(eachKana.isOn());
    // Setting what it already is tells no one.
    eachKana.set(true);
    eachKana.toggle();
    QVERIFY(!eachKana.isOn());
    eachKana.set(false);
    QCOMPARE(switched.size(), 2);
    QCOMPARE(switched.at(0).at(0).toBool(), true);
    QCOMPARE(switched.at(1).at(0).toBool(), false);
}

QTEST_GUILESS_MAIN(TestVoice)
#include "tst_voice.moc"
