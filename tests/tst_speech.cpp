// SPDX-License-Identifier: GPL-3.0-or-later
#include "kana/KanaSounds.h"
#include "ui/SoundPlayer.h"
#include "ui/Speech.h"

#include <QSignalSpy>
#include <QTest>

#include <algorithm>

namespace {

// Counts the voices a player holds: play adds one, stop silences all.  A
// real player plays on after play() returns, so a Speech that forgot to stop
// the last clip would show here as a second voice.
class FakePlayer : public SoundPlayer
{
public:
    bool available = true;
    QStringList played;
    int voices = 0;
    int mostVoices = 0;

    bool isAvailable() const override { return available; }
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

    Speech::PlayerLoader loader()
    {
        return [this] {
            ++loads;
            return player;
        };
    }
};

enum class Request { Say, SayWhileEachKana, CanPlay };

} // namespace

Q_DECLARE_METATYPE(Request)

class TestSpeech : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void loadsOnFirstRequestOnly_data();
    void loadsOnFirstRequestOnly();
    void oneVoiceAtATime();
    void withoutPlayerNothingPlays();
    void canPlayFollowsTheDevice();
    void eachKanaIsOffAtStartAndSwitches();
    void instanceTakesAnotherLoader();
};

void TestSpeech::loadsOnFirstRequestOnly_data()
{
    QTest::addColumn<Request>("first");
    QTest::newRow("say") << Request::Say;
    QTest::newRow("say each kana, switched on") << Request::SayWhileEachKana;
    QTest::newRow("tooltip asks whether it can play") << Request::CanPlay;
}

void TestSpeech::loadsOnFirstRequestOnly()
{
    QFETCH(Request, first);
    FakePlayer player;
    CountingLoader counting{&player};
    Speech speech(counting.loader());

    // Made, switched and asked about its switch: still nothing loaded.
    speech.setSaysEachKana(true);
    speech.stop();
    QCOMPARE(counting.loads, 0);
    QVERIFY(!speech.isLoaded());

    const QString ka = kanaClip(6);
    switch (first) {
    case Request::Say: speech.say(ka); break;
    case Request::SayWhileEachKana: speech.sayIfEachKana(ka); break;
    case Request::CanPlay: QVERIFY(speech.canPlay()); break;
    }
    QCOMPARE(counting.loads, 1);
    QVERIFY(speech.isLoaded());

    speech.say(kanaClip(12));
    speech.canPlay();
    speech.sayIfEachKana(dakuonClip(0, 0));
    QCOMPARE(counting.loads, 1);
    QCOMPARE(player.played.last(), dakuonClip(0, 0));
}

void TestSpeech::oneVoiceAtATime()
{
    FakePlayer player;
    CountingLoader counting{&player};
    Speech speech(counting.loader());

    // Twenty clicks in a second, as an impatient learner gives them.
    for (int n = 1; n <= 20; ++n)
        speech.say(kanaClip(n));
    QCOMPARE(player.played.size(), 20);
    QCOMPARE(player.mostVoices, 1);
    QCOMPARE(player.played.last(), kanaClip(20));

    speech.stop();
    QCOMPARE(player.voices, 0);
}

void TestSpeech::withoutPlayerNothingPlays()
{
    // No plugin, or one that would not load: every request is dropped, and
    // the plugin is looked for once in the run, not at every click.
    CountingLoader counting;
    Speech speech(counting.loader());
    speech.setSaysEachKana(true);
    speech.say(kanaClip(1));
    speech.sayIfEachKana(kanaClip(2));
    speech.stop();
    QVERIFY(!speech.canPlay());
    QCOMPARE(counting.loads, 1);
}

void TestSpeech::canPlayFollowsTheDevice()
{
    // A sound server that comes or goes while the program runs.
    FakePlayer player;
    CountingLoader counting{&player};
    Speech speech(counting.loader());
    QVERIFY(speech.canPlay());
    player.available = false;
    QVERIFY(!speech.canPlay());
    player.available = true;
    QVERIFY(speech.canPlay());
}

void TestSpeech::eachKanaIsOffAtStartAndSwitches()
{
    QVERIFY(!Speech::instance().saysEachKana());

    FakePlayer player;
    CountingLoader counting{&player};
    Speech speech(counting.loader());
    QVERIFY(!speech.saysEachKana());
    QSignalSpy switched(&speech, &Speech::saysEachKanaChanged);

    // Off: the windows' own speaking is silent and loads nothing, while an
    // explicit request plays.
    speech.sayIfEachKana(kanaClip(1));
    QCOMPARE(counting.loads, 0);
    speech.say(kanaClip(2));
    QCOMPARE(player.played, QStringList{kanaClip(2)});

    speech.toggleSaysEachKana();
    QVERIFY(speech.saysEachKana());
    speech.sayIfEachKana(kanaClip(3));
    QCOMPARE(player.played.last(), kanaClip(3));

    // Setting what it already is tells no one.
    speech.setSaysEachKana(true);
    speech.toggleSaysEachKana();
    QVERIFY(!speech.saysEachKana());
    speech.sayIfEachKana(kanaClip(4));
    QCOMPARE(player.played.size(), 2);
    QCOMPARE(switched.size(), 2);
    QCOMPARE(switched.at(0).at(0).toBool(), true);
    QCOMPARE(switched.at(1).at(0).toBool(), false);
}

void TestSpeech::instanceTakesAnotherLoader()
{
    FakePlayer first;
    CountingLoader firstLoader{&first};
    const Speech::PlayerLoader programs = Speech::setInstanceLoader(firstLoader.loader());
    QVERIFY(programs);
    Speech &speech = Speech::instance();
    QVERIFY(!speech.isLoaded());
    speech.say(kanaClip(6));
    QCOMPARE(first.played, QStringList{kanaClip(6)});

    // Another loader: the first player is silenced and forgotten, and the
    // next request loads again.
    FakePlayer second;
    CountingLoader secondLoader{&second};
    Speech::setInstanceLoader(secondLoader.loader());
    QCOMPARE(first.voices, 0);
    QVERIFY(!speech.isLoaded());
    speech.say(kanaClip(7));
    QCOMPARE(secondLoader.loads, 1);
    QCOMPARE(second.played, QStringList{kanaClip(7)});
    QCOMPARE(first.played.size(), 1);

    Speech::setInstanceLoader(programs);
    QVERIFY(!speech.isLoaded());
}

QTEST_GUILESS_MAIN(TestSpeech)
#include "tst_speech.moc"
