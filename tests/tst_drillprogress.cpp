// SPDX-License-Identifier: GPL-3.0-or-later
// The drills' part in the learner's progress, over a database of the test's
// own: every answer kept as it was given, never before the window has shown
// what it changed; "due first" on its key, in the title and in the draw; a
// drill of the run's misses from the review; the requests for the Progress
// window.
#include "FakeVoice.h"
#include "StoreFixture.h"
#include "modes/DrillAnswerPad.h"
#include "modes/DrillProgress.h"
#include "modes/DrillReviewFrm.h"
#include "modes/ReviewProgressRow.h"
#include "modes/SimpleHiraModeUnt.h"
#include "modes/SimpleKataModeUnt.h"
#include "rules/DrillState.h"
#include "rules/KanaRandom.h"
#include "sqlstore/SqlProgressStore.h"
#include "store/ProgressKeeper.h"
#include "ui/FlatButton.h"
#include "ui/ImageControl.h"

#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace StoreFixture;
using Grade = MemoryModel::Grade;

namespace {

// Notes whether a widget has painted since it was last asked.
class PaintWatch : public QObject
{
public:
    explicit PaintWatch(QWidget *widget) { widget->installEventFilter(this); }
    bool painted = false;
    bool eventFilter(QObject *, QEvent *event) override
    {
        painted = painted || event->type() == QEvent::Paint;
        return false;
    }
};

} // namespace

class TestDrillProgress : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void everyAnswerIsKeptAsGiven_data();
    void everyAnswerIsKeptAsGiven();
    void oneReviewPerShowing_data();
    void oneReviewPerShowing();
    void anAnswerIsWrittenAfterThePaint();
    void keepingFromTheReviewKeepsTheRunOnScreen();
    void untickingAsksBeforeForgetting_data();
    void untickingAsksBeforeForgetting();
    void dueFirstKeyShowsAndDraws();
    void drillOfChosenKanaDrawsOnlyThem();
    void reviewAsksForTheMissesAndForProgress();

private:
    TSimpleDrillFrm *openDrill(TSimpleDrillFrm *window);
    FlatButton *button(int i) const { return m_window->findChild<FlatButton *>(DrillAnswerPad::buttonName(i)); }
    void answer(int i) { QTest::mouseClick(button(i), Qt::LeftButton); }
    DrillState &state() { return SimpleHiraModeState(); }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<SqlProgressStore> m_store;
    std::unique_ptr<ProgressKeeper> m_keeper;
    QPointer<TSimpleDrillFrm> m_window;
    qint64 m_now = 0;
    QList<KeptAnswer> m_kept; // as the keeper committed them
    FakeVoice m_voice;
};

void TestDrillProgress::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_now = morning();
    m_store = std::make_unique<SqlProgressStore>();
    m_keeper = std::make_unique<ProgressKeeper>([this] { return m_store.get(); },
                                                m_dir->filePath(QStringLiteral("progress.sqlite")),
                                                [this] { return m_now; });
    m_kept.clear();
    connect(m_keeper.get(), &ProgressKeeper::answerKept, this, [this](const KeptAnswer &a) { m_kept.append(a); });
}

void TestDrillProgress::cleanup()
{
    delete m_window.data();
    m_keeper.reset();
    m_store.reset();
}

TSimpleDrillFrm *TestDrillProgress::openDrill(TSimpleDrillFrm *window)
{
    m_window = window;
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        return nullptr;
    return window;
}

// Each way of answering reaches the database as the drill counted it: the
// kana shown, the caption given, right or wrong, and whether a hint (the
// button or listening) came first, which makes a right answer Hard.  An
// answer by ear is a kind of its own, apart from the script.
void TestDrillProgress::everyAnswerIsKeptAsGiven_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("right");
    QTest::addColumn<bool>("hinted");
    QTest::addColumn<DrillScript>("kind");
    const auto read = DrillScript::Hiragana;
    QTest::newRow("right") << "" << true << false << read;
    QTest::newRow("wrong") << "" << false << false << read;
    QTest::newRow("right after the hint button") << "button" << true << true << read;
    QTest::newRow("right after listening") << "listen" << true << true << read;
    QTest::newRow("wrong after the hint key") << "key" << false << true << read;
    QTest::newRow("right by ear") << "ear" << true << false << DrillScript::ByEar;
    QTest::newRow("wrong by ear") << "ear" << false << false << DrillScript::ByEar;
}

void TestDrillProgress::everyAnswerIsKeptAsGiven()
{
    QFETCH(QString, how);
    QFETCH(bool, right);
    QFETCH(bool, hinted);
    QFETCH(DrillScript, kind);
    QVERIFY(m_keeper->keep());
    QVERIFY(openDrill(new TSimpleHiraModeFrm(m_voice, *m_keeper)));
    if (how == QLatin1String("ear"))
        QTest::keyClick(m_window, Qt::Key_F6);
    QTest::keyClick(m_window, Qt::Key_F5);
    const int shown = state().TargetIdx();
    if (how == QLatin1String("button"))
        QTest::mouseClick(m_window->findChild<QPushButton *>(QStringLiteral("TakeHint")), Qt::LeftButton);
    else if (how == QLatin1String("key"))
        QTest::keyClick(m_window, Qt::Key_F1);
    else if (how == QLatin1String("listen"))
        QTest::keyClick(m_window, Qt::Key_F3);
    const int given = right ? shown : (shown + 1) % KanaCount;
    answer(given);
    QTRY_COMPARE(m_keeper->answerCount(), 1);
    const KeptAnswer a = m_kept.constFirst();
    QCOMPARE(a.kana, shown);
    QCOMPARE(a.given, romajiText(HiraRomaji, given));
    QCOMPARE(a.right, right);
    QCOMPARE(a.hinted, hinted);
    QCOMPARE(a.script, kind);
    QVERIFY(a.graded);
}

// Ten days of practice, one showing a day: on some days the kana shown is
// first answered wrongly (once, twice or four times) or hinted before the
// right answer.  Every click is kept and counted, but each showing is one
// review of the kana's memory, graded by its first answer: a wrong click
// makes it Again, a hint before a right answer Hard.  However many wrong
// clicks a showing took, the memory is that of one Again.
void TestDrillProgress::oneReviewPerShowing_data()
{
    QTest::addColumn<int>("wrongs");
    QTest::addColumn<bool>("hint");

    QTest::newRow("right at once") << 0 << false;
    QTest::newRow("one wrong click") << 1 << false;
    QTest::newRow("two wrong clicks") << 2 << false;
    QTest::newRow("four wrong clicks") << 4 << false;
    QTest::newRow("a hint, then right") << 0 << true;
    QTest::newRow("a hint, then two wrong clicks") << 2 << true;
}

void TestDrillProgress::oneReviewPerShowing()
{
    QFETCH(int, wrongs);
    QFETCH(bool, hint);
    QVERIFY(m_keeper->keep());
    QVERIFY(openDrill(new TSimpleHiraModeFrm(m_voice, *m_keeper)));
    for (QCheckBox *box : m_window->findChildren<QCheckBox *>())
        box->setChecked(box->objectName() == QLatin1String("CB0"));

    struct Showing
    {
        qint64 at;
        int kana;
        bool missed; // a wrong click on this showing, or a hint
    };
    QList<Showing> showings;
    int clicks = 0;
    for (int day = 0; day < 10; ++day) {
        m_now = morning() + day * DayMs + day * 7 * 60000;
        QTest::keyClick(m_window, Qt::Key_F5);
        const int shown = state().TargetIdx();
        const bool missed = day % 3 == 2;
        if (missed && hint)
            QTest::keyClick(m_window, Qt::Key_F1);
        for (int n = 0; missed && n < wrongs; ++n)
            answer((shown + 1 + n) % 5);
        answer(shown);
        clicks += 1 + (missed ? wrongs : 0);
        showings.append({m_now, shown, missed && (wrongs > 0 || hint)});
        QTRY_COMPARE(m_kept.size(), clicks);
        QCOMPARE(state().WrongCount(), missed ? wrongs : 0);
    }
    QCOMPARE(m_keeper->answerCount(), clicks);

    // The kept answers of a showing: the first graded, the rest not.
    QList<KeptAnswer> graded;
    for (qsizetype i = 0; i < m_kept.size(); ++i) {
        const bool first = i == 0 || m_kept[i - 1].right;
        QCOMPARE(m_kept[i].graded, first);
        if (first)
            graded.append(m_kept[i]);
    }
    QCOMPARE(graded.size(), showings.size());

    // Each kana's memory: one review a showing, on the learner's days.
    std::array<MemoryState, 46> expected{};
    for (qsizetype i = 0; i < showings.size(); ++i) {
        const Showing &s = showings[i];
        const Grade grade = !s.missed       ? MemoryModel::grade(true, false, std::chrono::milliseconds(graded[i].responseMs))
                            : wrongs > 0 ? Grade::Again
                                         : Grade::Hard;
        expected[s.kana] = MemoryModel::answered(expected[s.kana], s.at, grade);
    }
    const std::array<MemoryState, 46> memories = m_keeper->memories(DrillScript::Hiragana);
    for (int kana = 0; kana < 5; ++kana) {
        QVERIFY2(qAbs(memories[kana].stability - expected[kana].stability) < 1e-9,
                 qPrintable(QStringLiteral("kana %1: stability %2, expected %3")
                                .arg(kana)
                                .arg(memories[kana].stability)
                                .arg(expected[kana].stability)));
        QCOMPARE(memories[kana].difficulty, expected[kana].difficulty);
    }
}

// The next kana reaches the screen before the disk is written: the write
// waits behind the paint the answer asked for.
void TestDrillProgress::anAnswerIsWrittenAfterThePaint()
{
    QVERIFY(m_keeper->keep());
    QVERIFY(openDrill(new TSimpleHiraModeFrm(m_voice, *m_keeper)));
    QTest::keyClick(m_window, Qt::Key_F5);
    PaintWatch watch(m_window->findChild<ImageControl *>(QStringLiteral("IraImg")));
    QList<bool> paintedFirst;
    connect(m_keeper.get(), &ProgressKeeper::answerKept, this, [&] { paintedFirst.append(watch.painted); });
    QCoreApplication::processEvents();
    watch.painted = false;
    // A click with no event processed around it.
    button(state().TargetIdx())->click();
    QVERIFY(!watch.painted);
    QCOMPARE(paintedFirst, QList<bool>()); // not on the click's path
    QTRY_COMPARE(paintedFirst, QList<bool>{true});

    // An answer still waiting when the window goes is kept all the same.
    answer(state().TargetIdx());
    delete m_window.data();
    QCOMPARE(m_keeper->answerCount(), 2);
}

// Ticking the review's box keeps the run on screen from its first answer.
void TestDrillProgress::keepingFromTheReviewKeepsTheRunOnScreen()
{
    QVERIFY(openDrill(new TSimpleHiraModeFrm(m_voice, *m_keeper)));
    QTest::keyClick(m_window, Qt::Key_F5);
    for (int n = 0; n < 3; ++n)
        answer(n == 1 ? (state().TargetIdx() + 1) % KanaCount : state().TargetIdx());
    QCoreApplication::processEvents();
    QVERIFY(!m_keeper->isKept());
    QVERIFY(!QFileInfo::exists(m_keeper->file()));

    QTest::keyClick(m_window, Qt::Key_F2);
    auto *review = m_window->findChild<TDrillReviewFrm *>();
    QVERIFY(review);
    auto *box = review->findChild<QCheckBox *>(QStringLiteral("KeepProgress"));
    QVERIFY(!box->isChecked());
    box->click();
    QVERIFY(box->isChecked());
    QVERIFY(m_keeper->isKept());
    QCOMPARE(m_keeper->answerCount(), 3);
    answer(state().TargetIdx());
    QTRY_COMPARE(m_keeper->answerCount(), 4);
    QCOMPARE(m_kept.size(), 4);
    QCOMPARE(m_kept.at(1).right, false);
}

// Unticking the review's box deletes every kept answer, so it asks first:
// the question says how many answers would go, and Return or Escape (the
// way a box closes by mistake) keeps them all.  Only its Forget forgets.
void TestDrillProgress::untickingAsksBeforeForgetting_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<bool>("forgotten");
    QTest::newRow("Return") << "Return" << false;
    QTest::newRow("Escape") << "Escape" << false;
    QTest::newRow("Forget") << "Forget" << true;
}

void TestDrillProgress::untickingAsksBeforeForgetting()
{
    QFETCH(QString, reply);
    QFETCH(bool, forgotten);
    QVERIFY(m_keeper->keep());
    for (int kana : {0, 1, 2})
        m_keeper->record({m_now, DrillScript::Hiragana, kana, romajiText(HiraRomaji, kana), true, false, true, 600});
    QVERIFY(openDrill(new TSimpleHiraModeFrm(m_voice, *m_keeper)));
    QTest::keyClick(m_window, Qt::Key_F5);
    answer(state().TargetIdx());
    QTRY_COMPARE(m_keeper->answerCount(), 4);
    QTest::keyClick(m_window, Qt::Key_F2);
    auto *review = m_window->findChild<TDrillReviewFrm *>();
    QVERIFY(review);
    auto *box = review->findChild<QCheckBox *>(QStringLiteral("KeepProgress"));
    QVERIFY(box->isChecked());

    QString asked;
    QTimer::singleShot(0, this, [&] {
        auto *question = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(question);
        asked = question->text();
        if (reply == QLatin1String("Forget")) {
            const auto buttons = question->buttons();
            const auto forget = std::find_if(buttons.begin(), buttons.end(), [](QAbstractButton *button) {
                return button->text() == ReviewProgressRow::tr("Forget");
            });
            forget != buttons.end() ? (*forget)->click() : question->reject();
        } else {
            QTest::keyClick(question, reply == QLatin1String("Return") ? Qt::Key_Return : Qt::Key_Escape);
        }
    });
    box->click();
    QCOMPARE(m_keeper->isKept(), !forgotten);
    QCOMPARE(box->isChecked(), !forgotten);
    QCOMPARE(QFileInfo::exists(m_keeper->file()), !forgotten);
    QVERIFY2(asked.contains(QLatin1String("4 kept answers")), qPrintable(asked));
}

// F8 turns "due first" on and off; the title says so while it is on, and
// the draw then leaves out the kana just recalled.  Off, the draw is the
// uniform one, seed for seed.
void TestDrillProgress::dueFirstKeyShowsAndDraws()
{
    QVERIFY(m_keeper->keep());
    // The a row: a, i, e and o known cold a minute ago, u never seen.
    for (int kana : {0, 1, 3, 4})
        m_keeper->record({m_now, DrillScript::Hiragana, kana, romajiText(HiraRomaji, kana), true, false, true, 600});
    m_now += 60000;
    QVERIFY(openDrill(new TSimpleHiraModeFrm(m_voice, *m_keeper)));
    const QString title = m_window->windowTitle();
    for (QCheckBox *box : m_window->findChildren<QCheckBox *>())
        box->setChecked(box->objectName() == QLatin1String("CB0"));

    const auto draws = [this](int seed) {
        KanaRandom::seed(seed);
        QList<int> drawn;
        for (int n = 0; n < 40; ++n) {
            QTest::keyClick(m_window, Qt::Key_F5);
            drawn.append(state().TargetIdx());
        }
        return drawn;
    };
    const QList<int> uniform = draws(5);
    QVERIFY(uniform.count(2) < 20);

    QTest::keyClick(m_window, Qt::Key_F8);
    QVERIFY(m_keeper->dueFirst());
    QCOMPARE(m_window->windowTitle(), DrillProgress::dueFirstTitle(title));
    QCOMPARE(m_window->accessibleDescription(), DrillProgress::dueFirstOnText());
    QVERIFY(draws(5).count(2) > 36);
    QCOMPARE(m_store->setting(QStringLiteral("due-first")), QStringLiteral("1"));

    QTest::keyClick(m_window, Qt::Key_F8);
    QCOMPARE(m_window->windowTitle(), title);
    QCOMPARE(draws(5), uniform);
}

// A drill of chosen kana: its pool is exactly those, the grid greys every
// other button and fixes the row boxes, its title says what it drills, and
// the twin's own run is left as it was.
void TestDrillProgress::drillOfChosenKanaDrawsOnlyThem()
{
    const QList<int> chosen{2, 7, 45};
    QVERIFY(openDrill(new TSimpleKataModeFrm(chosen, QStringLiteral("the ten weakest"), m_voice, *m_keeper)));
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Katakana: the ten weakest"));
    for (int i = 0; i < KanaCount; ++i)
        QCOMPARE(m_window->findChild<FlatButton *>(DrillAnswerPad::buttonName(i))->isEnabled(), chosen.contains(i));
    for (QCheckBox *box : m_window->findChildren<QCheckBox *>())
        QVERIFY(!box->isEnabled());
    QVERIFY(m_window->findChild<QCheckBox *>(QStringLiteral("CB1"))->isChecked());
    QVERIFY(!m_window->findChild<QCheckBox *>(QStringLiteral("CB2"))->isChecked());

    // Each round clicks the three buttons: the kana on display is always
    // one of them, so every round has a right answer.
    QVERIFY(m_keeper->keep());
    const int twinRight = SimpleKataModeState().RightCount();
    QTest::keyClick(m_window, Qt::Key_F5);
    for (int round = 0; round < 20; ++round) {
        const qsizetype before = m_kept.size();
        for (int kana : chosen) {
            QTest::mouseClick(m_window->findChild<FlatButton *>(DrillAnswerPad::buttonName(kana)), Qt::LeftButton);
            QCoreApplication::processEvents();
        }
        QVERIFY(std::any_of(m_kept.begin() + before, m_kept.end(), [](const KeptAnswer &a) { return a.right; }));
    }
    for (const KeptAnswer &a : std::as_const(m_kept)) {
        QVERIFY(chosen.contains(a.kana));
        QCOMPARE(a.script, DrillScript::Katakana);
    }
    QCOMPARE(SimpleKataModeState().RightCount(), twinRight);
}

// The review's "Drill These" asks, through its drill, for the run's misses
// in catalogue order; its "Progress" and the drill's F9 ask for the Progress
// window.
void TestDrillProgress::reviewAsksForTheMissesAndForProgress()
{
    QVERIFY(openDrill(new TSimpleHiraModeFrm(m_voice, *m_keeper)));
    QSignalSpy drills(m_window.data(), &TSimpleDrillFrm::drillRequested);
    QSignalSpy progress(m_window.data(), &TSimpleDrillFrm::progressRequested);
    QTest::keyClick(m_window, Qt::Key_F2);
    auto *review = m_window->findChild<TDrillReviewFrm *>();
    auto *drillThese = review->findChild<QPushButton *>(QStringLiteral("DrillThese"));
    QVERIFY(!drillThese->isEnabled()); // nothing missed yet

    QTest::keyClick(m_window, Qt::Key_F5);
    QList<int> missed;
    for (int n = 0; n < 12; ++n) {
        const int shown = state().TargetIdx();
        if (n % 2 == 0) {
            answer((shown + 1) % KanaCount);
            missed.append(shown);
        }
        answer(shown);
    }
    std::sort(missed.begin(), missed.end());
    missed.erase(std::unique(missed.begin(), missed.end()), missed.end());
    QVERIFY(drillThese->isEnabled());
    drillThese->click();
    QCOMPARE(drills.size(), 1);
    QCOMPARE(drills.at(0).at(0).value<DrillScript>(), DrillScript::Hiragana);
    QCOMPARE(drills.at(0).at(1).value<QList<int>>(), missed);

    review->findChild<QPushButton *>(QStringLiteral("Progress"))->click();
    QCOMPARE(progress.size(), 1);
    QTest::keyClick(m_window, Qt::Key_F9);
    QCOMPARE(progress.size(), 2);
}

QTEST_MAIN(TestDrillProgress)
#include "tst_drillprogress.moc"
