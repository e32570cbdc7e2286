// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakeVoice.h"
#include "kana/KanaSounds.h"

#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <memory>
#include <optional>

namespace {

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

enum class Request { Say, Ask };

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
    void couldPlayFollowsTheAnswers();
    void answersComeLaterToWhoIsStillThere();
    void eachKanaIsOffAtStartAndSwitches();
};

void TestVoice::loadsOnFirstRequestOnly_data()
{
    QTest::addColumn<Request>("first");
    QTest::newRow("say") << Request::Say;
    QTest::newRow("tooltip asks whether it can play") << Request::Ask;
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
    case Request::Ask: speech.ask(nullptr, {}); break;
    }
    QCOMPARE(counting.loads, 1);
    QVERIFY(speech.isLoaded());

    speech.say(kanaClip(12));
    speech.ask(nullptr, {});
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
    // No voice process to be found: every request is dropped and answered
    // unheard, and the player is looked for once in the run, not at every
    // click.
    CountingLoader counting;
    Voice speech(counting.loader());
    QVERIFY(speech.couldPlay());
    std::optional<bool> heard;
    speech.say(kanaClip(1), nullptr, [&heard](bool answer) { heard = answer; });
    QCOMPARE(heard, std::optional<bool>(false));
    speech.say(kanaClip(2));
    speech.stop();
    QVERIFY(!speech.couldPlay());
    QCOMPARE(counting.loads, 1);
}

void TestVoice::couldPlayFollowsTheAnswers()
{
    // A sound server that comes or goes while the program runs: the voice
    // knows what the last answer, to a request or a question, said.
    FakePlayer player;
    CountingLoader counting{&player};
    Voice speech(counting.loader());
    QVERIFY(speech.couldPlay());
    player.available = false;
    speech.say(kanaClip(5));
    QVERIFY(!speech.couldPlay());
    player.available = true;
    speech.ask(nullptr, {});
    QVERIFY(speech.couldPlay());
    player.available = false;
    speech.ask(nullptr, {});
    QVERIFY(!speech.couldPlay());
}

void TestVoice::answersComeLaterToWhoIsStillThere()
{
    // The player answers after the requests have returned, as the voice's
    // process does: each answer reaches its asker then, in order, and
    // none reaches an asker that has gone meanwhile.
    FakePlayer player;
    player.answersAtOnce = false;
    CountingLoader counting{&player};
    Voice speech(counting.loader());
    QStringList answers;
    QObject stays;
    auto goes = std::make_unique<QObject>();
    speech.say(kanaClip(5), &stays, [&answers](bool heard) { answers.append(heard ? "ka heard" : "ka unheard"); });
    speech.say(kanaClip(6), goes.get(), [&answers](bool) { answers.append(QStringLiteral("ki")); });
    speech.ask(&stays, [&answers](bool heard) { answers.append(heard ? "can hear" : "cannot hear"); });
    QCOMPARE(player.played, (QStringList{kanaClip(5), kanaClip(6)}));
    QVERIFY(answers.isEmpty());

    goes.reset();
    player.available = false;
    player.answerAll();
    QCOMPARE(answers, (QStringList{"ka unheard", "cannot hear"}));
    QVERIFY(!speech.couldPlay());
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
