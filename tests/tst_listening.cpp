// SPDX-License-Identifier: GPL-3.0-or-later
// The drills' listening mode: each kana heard rather than read, with a fake
// voice in place of the real one.  The picture must never give the kana away
// before it is answered; the voice must be asked for the right clip; the
// counters and the review must tell what happened.
#include "FakeVoice.h"
#include "UnkeptProgress.h"
#include "kana/KanaSounds.h"
#include "modes/DrillAnswerPad.h"
#include "modes/DrillReviewFrm.h"
#include "modes/ListeningDrill.h"
#include "modes/SimpleHiraModeUnt.h"
#include "modes/SimpleKataModeUnt.h"
#include "rules/DrillRecord.h"
#include "rules/DrillState.h"
#include "rules/KanaRandom.h"
#include "rules/ListeningRun.h"
#include "ui/FlatButton.h"
#include "ui/HearingSign.h"
#include "ui/ImageControl.h"
#include "ui/Look.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>

using namespace std::chrono_literals;

enum class Twin { Hiragana, Katakana };
Q_DECLARE_METATYPE(Twin)

namespace {

// One drill window for a test, gone at its end.
class Drill
{
public:
    explicit Drill(Twin twin, Voice &voice = Voice::program())
        : m_twin(twin)
    {
        if (twin == Twin::Hiragana)
            m_window = new TSimpleHiraModeFrm(voice, unkeptProgress());
        else
            m_window = new TSimpleKataModeFrm(voice, unkeptProgress());
        m_window->show();
        m_shown = QTest::qWaitForWindowExposed(m_window);
    }
    ~Drill() { delete m_window.data(); }
    Drill(const Drill &) = delete;
    Drill &operator=(const Drill &) = delete;

    bool shown() const { return m_shown; }
    TSimpleDrillFrm *window() const { return m_window; }
    DrillState &state() const { return m_twin == Twin::Hiragana ? SimpleHiraModeState() : SimpleKataModeState(); }
    template<class T = QWidget>
    T *child(const QString &name) const
    {
        return m_window->findChild<T *>(name);
    }
    QLabel *panel() const { return child<QLabel>(QLatin1String(m_twin == Twin::Hiragana ? "Panel1" : "Panel2")); }
    ImageControl *picture() const
    {
        return child<ImageControl>(QLatin1String(m_twin == Twin::Hiragana ? "IraImg" : "KataImg"));
    }
    HearingSign *sign() const { return child<HearingSign>(QStringLiteral("HearingSign")); }
    bool signShown() const { return sign() && sign()->isVisible(); }
    QAction *modeSwitch() const { return child<QAction>(QStringLiteral("ListenAndAnswer")); }
    QPushButton *start() const { return child<QPushButton>(QStringLiteral("Reset")); }
    QPushButton *hint() const { return child<QPushButton>(QStringLiteral("TakeHint")); }
    FlatButton *answerButton(int i) const { return child<FlatButton>(DrillAnswerPad::buttonName(i)); }
    QString counter(const char *name) const { return child<QLabel>(QLatin1String(name))->text(); }

    void key(Qt::Key key) const { QTest::keyClick(m_window, key); }
    void clickStart() const { QTest::mouseClick(start(), Qt::LeftButton); }
    void answer(int i) const { QTest::mouseClick(answerButton(i), Qt::LeftButton); }
    int target() const { return state().TargetIdx(); }
    QString targetClip() const { return kanaClip(target()); }
    QString targetRomaji() const { return romajiText(state().answers(), target()); }
    // Another kana of the grid, answered wrongly.
    int other() const { return (target() + 1) % KanaCount; }

    // A timer of the mode goes off now, as it would when its time is up.
    void step(const char *timer) const
    {
        auto *t = child<QTimer>(QLatin1String(timer));
        QVERIFY(t && t->isActive());
        QTimerEvent event(t->timerId());
        QCoreApplication::sendEvent(t, &event);
    }
    // What the panel shows, the sign or the picture over it included.
    QImage panelImage() const { return panel()->grab().toImage(); }

private:
    Twin m_twin;
    QPointer<TSimpleDrillFrm> m_window;
    bool m_shown = false;
};

void addTwinRows()
{
    QTest::addColumn<Twin>("twin");
    QTest::newRow("hiragana") << Twin::Hiragana;
    QTest::newRow("katakana") << Twin::Katakana;
}

// Presses OK on the katakana drill's "si" box whenever one comes up.
class BoxCloser : public QObject
{
public:
    BoxCloser()
    {
        connect(&m_poll, &QTimer::timeout, this, [] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                box->button(QMessageBox::Ok)->click();
        });
        m_poll.start(20);
    }

private:
    QTimer m_poll;
};

QStringList messages;
void keepMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    messages.append(message);
}

// Every text of a widget and its children a screen reader may read.
QStringList spokenTexts(QWidget *root)
{
    QStringList texts{root->accessibleName(), root->accessibleDescription(), root->toolTip()};
    for (QWidget *child : root->findChildren<QWidget *>()) {
        if (child->isVisible())
            texts << child->accessibleName() << child->accessibleDescription() << child->toolTip();
    }
    return texts;
}

} // namespace

class TestListening : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();

    void rules_data();
    void rules();
    void recordByEar();

    void offUntilSwitched_data();
    void offUntilSwitched();
    void theKanaIsHeardNotSeen_data();
    void theKanaIsHeardNotSeen();
    void rightWrongAndHint_data();
    void rightWrongAndHint();
    void typedAnswer();
    void switchingOffReads();
    void noSoundServer_data();
    void noSoundServer();

    void reviewOfARunByEar();
};

void TestListening::init()
{
    KanaRandom::seed(4711);
}

void TestListening::rules_data()
{
    // Steps: on (sound can play), mute (switch with none), draw, none (an
    // empty pool), right, wrong.  What each step came to, in order.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("outcomes");

    QTest::newRow("reading") << "draw wrong right" << "quiet nothing draw";
    QTest::newRow("by ear") << "on draw wrong wrong right" << "on say again again show";
    QTest::newRow("shown takes no answer") << "on draw right right wrong" << "on say show nothing nothing";
    QTest::newRow("next is said") << "on draw right draw" << "on say show say";
    QTest::newRow("no sound") << "mute draw right" << "nosound quiet draw";
    QTest::newRow("off again") << "on draw on draw right" << "on say off quiet draw";
    QTest::newRow("empty pool") << "on none wrong" << "on quiet nothing";
}

void TestListening::rules()
{
    QFETCH(QString, steps);
    QFETCH(QString, outcomes);
    ListeningRun run;
    QStringList came;
    const auto next = [](ListeningRun::Next n) {
        switch (n) {
        case ListeningRun::Next::DrawNow:
            return "draw";
        case ListeningRun::Next::ShowFirst:
            return "show";
        case ListeningRun::Next::SayAgain:
            return "again";
        case ListeningRun::Next::Nothing:
            break;
        }
        return "nothing";
    };
    for (const QString &step : steps.split(u' ')) {
        if (step == u"on" || step == u"mute") {
            const ListeningRun::Switched s = run.toggle(step == u"on");
            came << (s == ListeningRun::Switched::On ? "on" : s == ListeningRun::Switched::Off ? "off" : "nosound");
        } else if (step == u"draw" || step == u"none") {
            came << (run.drawn(step == u"draw") ? "say" : "quiet");
        } else {
            came << next(run.answered(step == u"right"));
        }
        // Only an asked kana is hidden, and only a shown one refuses answers.
        QVERIFY(run.showsKana() || run.takesAnswers());
        QCOMPARE(run.hearingIsHint(), !run.isOn());
    }
    QCOMPARE(came.join(u' '), outcomes);
}

void TestListening::recordByEar()
{
    // A kana is heard or read as it was when it came: switching while it is
    // on display changes the next one.  The same kana missed both ways is
    // two misses.
    const Clock::TimePoint at{};
    DrillRecord record;
    record.setByEar(true);
    record.kanaShown(6, at);
    record.answered(QStringLiteral("chi"), false, at);
    record.answered(QStringLiteral("ki"), true, at);
    record.kanaShown(6, at);
    record.setByEar(false);
    record.answered(QStringLiteral("chi"), false, at);
    record.kanaShown(6, at);
    record.answered(QStringLiteral("shi"), false, at);

    using Miss = DrillRecord::Miss;
    QCOMPARE(record.misses(), (QList<Miss>{{6, 2, {{QStringLiteral("chi"), 2}}, true},
                                           {6, 1, {{QStringLiteral("shi"), 1}}, false}}));
    QCOMPARE(record.byEarCount(), 3);
    // Start keeps the mode.
    record.setByEar(true);
    record.clear();
    QVERIFY(record.isByEar());
    QCOMPARE(record.byEarCount(), 0);
}

void TestListening::offUntilSwitched_data()
{
    addTwinRows();
}

void TestListening::offUntilSwitched()
{
    QFETCH(Twin, twin);
    FakeVoice voice;
    Drill drill(twin, voice);
    QVERIFY(drill.shown());

    // Off: the drill reads as it always has, and no voice is loaded.
    QVERIFY(!drill.modeSwitch()->isChecked());
    QCOMPARE(drill.panel()->contextMenuPolicy(), Qt::CustomContextMenu);
    QCOMPARE(drill.picture()->contextMenuPolicy(), Qt::CustomContextMenu);
    const QString caption = drill.panel()->text();
    drill.clickStart();
    QVERIFY(drill.picture()->isVisible());
    QVERIFY(!drill.sign());
    QVERIFY(!voice.isLoaded());

    // The key switches it on, and the kana on display goes for one heard.
    drill.key(Qt::Key_F6);
    QVERIFY(drill.modeSwitch()->isChecked());
    QVERIFY(drill.signShown());
    QVERIFY(!drill.picture()->isVisible());
    QCOMPARE(voice.player.played, QStringList{drill.targetClip()});

    // The menu's item switches it off again: read, and nothing said.
    drill.modeSwitch()->trigger();
    QVERIFY(!drill.modeSwitch()->isChecked());
    QVERIFY(!drill.signShown());
    QVERIFY(drill.picture()->isVisible());
    QCOMPARE(voice.player.played.size(), 1);

    // Before Start, the panel says what the mode is, and gives its caption
    // back when it goes off.
    Drill fresh(twin, voice);
    QCOMPARE(fresh.panel()->text(), caption);
    fresh.key(Qt::Key_F6);
    QVERIFY(fresh.panel()->text() != caption);
    QVERIFY(!fresh.signShown());
    fresh.key(Qt::Key_F6);
    QCOMPARE(fresh.panel()->text(), caption);
    QCOMPARE(fresh.panel()->accessibleName(), caption);
}

void TestListening::theKanaIsHeardNotSeen_data()
{
    addTwinRows();
}

void TestListening::theKanaIsHeardNotSeen()
{
    QFETCH(Twin, twin);
    FakeVoice voice;
    Drill drill(twin, voice);
    QVERIFY(drill.shown());
    drill.key(Qt::Key_F6);
    drill.clickStart();

    // Every kana asked looks the same in the panel, and a reader hears the
    // same words of each; each is said as it comes.  Right answers show it.
    const QImage asked = drill.panelImage();
    const QStringList spoken = spokenTexts(drill.panel());
    QStringList expected;
    QSet<int> kana;
    for (int turn = 0; turn < 8; ++turn) {
        expected.append(drill.targetClip());
        QCOMPARE(voice.player.played, expected);
        QVERIFY(drill.signShown());
        QVERIFY(!drill.picture()->isVisible());
        QCOMPARE(drill.panelImage(), asked);
        QCOMPARE(spokenTexts(drill.panel()), spoken);
        QCOMPARE(drill.panel()->accessibleName(), ListeningDrill::questionName());
        kana.insert(drill.target());

        // Heard again by the key and by a click on the sign, as often as
        // wanted: the question, not the hint.
        drill.key(Qt::Key_F3);
        QTest::mouseClick(drill.sign(), Qt::LeftButton);
        expected << drill.targetClip() << drill.targetClip();
        QCOMPARE(voice.player.played, expected);
        QCOMPARE(drill.counter("Hint"), QStringLiteral("Hint: 0"));

        const int answered = drill.target();
        drill.answer(answered);
        QVERIFY(drill.picture()->isVisible());
        QVERIFY(!drill.signShown());
        QVERIFY(drill.panelImage() != asked);
        QVERIFY(drill.panel()->accessibleName().contains(drill.targetRomaji()));
        // Nothing more is said, nor drawn, until the shown kana's time is up.
        QCOMPARE(voice.player.played, expected);
        QCOMPARE(drill.target(), answered);
        drill.step("ShowTimer");
    }
    QVERIFY(kana.size() > 2);
    QCOMPARE(drill.counter("Right"), QStringLiteral("Right: 8"));
}

void TestListening::rightWrongAndHint_data()
{
    addTwinRows();
}

void TestListening::rightWrongAndHint()
{
    QFETCH(Twin, twin);
    FakeVoice voice;
    BoxCloser closer;
    Drill drill(twin, voice);
    QVERIFY(drill.shown());
    drill.key(Qt::Key_F6);
    drill.clickStart();
    const int first = drill.target();

    // A wrong answer counts and says the kana again; it stays hidden.
    drill.answer(drill.other());
    drill.answer(drill.other());
    QCOMPARE(drill.counter("Wrong"), QStringLiteral("Wrong: 2"));
    QCOMPARE(voice.player.played, QStringList(3, kanaClip(first)));
    QVERIFY(drill.signShown());

    // The hint marks the right button and counts, once.
    QTest::mouseClick(drill.hint(), Qt::LeftButton);
    QCOMPARE(drill.counter("Hint"), QStringLiteral("Hint: 1"));
    QCOMPARE(drill.answerButton(first)->textColor(), Look::captions().mark);
    QVERIFY(drill.signShown());

    // While the answered kana shows, nothing counts: no click, no hint.
    drill.answer(first);
    QCOMPARE(drill.counter("Right"), QStringLiteral("Right: 1"));
    QVERIFY(!drill.hint()->isEnabled());
    drill.answer(first);
    drill.answer(drill.other());
    drill.key(Qt::Key_F1);
    drill.key(Qt::Key_F3);
    QCOMPARE(drill.counter("Right"), QStringLiteral("Right: 1"));
    QCOMPARE(drill.counter("Wrong"), QStringLiteral("Wrong: 2"));
    QCOMPARE(drill.counter("Hint"), QStringLiteral("Hint: 1"));

    // Start in the middle of the show begins again by ear, at once.
    voice.player.played.clear();
    drill.clickStart();
    QVERIFY(!drill.child<QTimer>(QStringLiteral("ShowTimer"))->isActive());
    QCOMPARE(voice.player.played, QStringList{drill.targetClip()});
    QVERIFY(drill.signShown());
    QVERIFY(drill.hint()->isEnabled());
    QCOMPARE(drill.counter("Right"), QStringLiteral("Right: 0"));
}

void TestListening::typedAnswer()
{
    FakeVoice voice;
    Drill drill(Twin::Hiragana, voice);
    QVERIFY(drill.shown());
    drill.key(Qt::Key_F6);
    drill.clickStart();
    QTest::keyClicks(drill.window(), drill.targetRomaji());
    // "n" waits for Return while the na row could still follow.
    if (drill.counter("Right") == u"Right: 0")
        drill.key(Qt::Key_Return);
    QCOMPARE(drill.counter("Right"), QStringLiteral("Right: 1"));
    QVERIFY(drill.picture()->isVisible());
}

void TestListening::switchingOffReads()
{
    FakeVoice voice;
    Drill drill(Twin::Katakana, voice);
    QVERIFY(drill.shown());
    drill.key(Qt::Key_F6);
    drill.clickStart();
    drill.answer(drill.target());
    // Off in the middle of the show: a new kana to read, at once, and the
    // picture it shows is the one asked; listening to it is the hint again.
    drill.key(Qt::Key_F6);
    QVERIFY(!drill.child<QTimer>(QStringLiteral("ShowTimer"))->isActive());
    QVERIFY(drill.picture()->isVisible());
    QVERIFY(!drill.signShown());
    QVERIFY(drill.hint()->isEnabled());
    drill.key(Qt::Key_F3);
    QCOMPARE(drill.counter("Hint"), QStringLiteral("Hint: 1"));
    drill.answer(drill.target());
    QCOMPARE(drill.counter("Right"), QStringLiteral("Right: 2"));
    QVERIFY(!drill.state().record().answers().last().byEar);
    QVERIFY(drill.state().record().answers().first().byEar);
}

void TestListening::noSoundServer_data()
{
    QTest::addColumn<Twin>("twin");
    QTest::addColumn<bool>("started");
    QTest::newRow("hiragana before Start") << Twin::Hiragana << false;
    QTest::newRow("katakana in a run") << Twin::Katakana << true;
}

void TestListening::noSoundServer()
{
    QFETCH(Twin, twin);
    QFETCH(bool, started);
    FakeVoice voice;
    voice.player.available = false;
    messages.clear();
    const QtMessageHandler before = qInstallMessageHandler(keepMessage);
    Drill drill(twin, voice);
    QVERIFY(drill.shown());
    if (started)
        drill.clickStart();
    const int shown = drill.target();

    // The panel says so once, and the drill stays in reading mode.
    drill.key(Qt::Key_F6);
    QVERIFY(!drill.modeSwitch()->isChecked());
    QVERIFY(drill.signShown());
    QCOMPARE(drill.sign()->note(), ListeningDrill::noSoundNote());
    QVERIFY(!drill.sign()->sounds());
    QCOMPARE(drill.sign()->accessibleName(), ListeningDrill::noSoundNote());
    QCOMPARE(drill.target(), shown);
    drill.step("NoteTimer");
    QVERIFY(!drill.signShown());

    // A click takes the note away as well; the kana then reads as before.
    drill.modeSwitch()->trigger();
    QVERIFY(drill.signShown());
    QTest::mouseClick(drill.sign(), Qt::LeftButton);
    QVERIFY(!drill.signShown());
    drill.clickStart();
    QVERIFY(drill.picture()->isVisible());
    QVERIFY(!drill.signShown());
    QVERIFY(voice.player.played.isEmpty());
    drill.answer(drill.target());
    QCOMPARE(drill.counter("Right"), QStringLiteral("Right: 1"));
    QVERIFY(!drill.state().record().answers().first().byEar);
    qInstallMessageHandler(before);
    QCOMPARE(messages, QStringList());
}

void TestListening::reviewOfARunByEar()
{
    FakeVoice voice;
    Drill drill(Twin::Hiragana, voice);
    QVERIFY(drill.shown());
    drill.key(Qt::Key_F6);
    drill.clickStart();
    const int heard = drill.target();
    const int taken = drill.other();
    drill.answer(taken);
    drill.answer(heard);
    drill.key(Qt::Key_F2);
    auto *review = drill.window()->findChild<TDrillReviewFrm *>();
    QVERIFY(review);
    QCOMPARE(review->findChild<QLabel *>(QStringLiteral("Summary"))->text(),
             QStringLiteral("2 answers by ear: 1 right, 1 wrong."));
    const QString missed = QStringLiteral("heard %1, answered %2 once")
                                   .arg(romajiText(HiraRomaji, heard), romajiText(HiraRomaji, taken));
    QStringList texts;
    for (QLabel *label : review->findChildren<QLabel *>())
        texts.append(label->text());
    QVERIFY2(texts.contains(missed), qPrintable(texts.join(u'|')));

    // Read after heard: the summary tells how much was heard, and the same
    // kana missed by reading is a miss of its own, in the old words.
    drill.step("ShowTimer");
    drill.key(Qt::Key_F6);
    const int read = drill.target();
    drill.answer((read + 1) % KanaCount);
    QCOMPARE(review->findChild<QLabel *>(QStringLiteral("Summary"))->text(),
             QStringLiteral("3 answers, 2 of them by ear: 1 right, 2 wrong."));
    texts.clear();
    for (QLabel *label : review->findChildren<QLabel *>())
        texts.append(label->text());
    QVERIFY(texts.contains(missed));
    QVERIFY(texts.contains(QStringLiteral("answered %1 once").arg(romajiText(HiraRomaji, (read + 1) % KanaCount))));
}

QTEST_MAIN(TestListening)
#include "tst_listening.moc"
