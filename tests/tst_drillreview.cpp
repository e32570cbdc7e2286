// SPDX-License-Identifier: GPL-3.0-or-later
// The review of a drill run: opened from the drill's counters or its key,
// owned by the drill, showing the run's misses, confusions, hints and slow
// answers, and following the run while it is open.
#include "ProgramWindows.h"
#include "app/Translations.h"

#include "modes/DrillAnswerPad.h"
#include "modes/DrillReviewFrm.h"
#include "rules/DrillState.h"
#include "rules/KanaRandom.h"
#include "ui/DrawKanaPicture.h"
#include "ui/FlatButton.h"
#include "ui/ImageControl.h"
#include "ui/ShadowLabel.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWindow>

using namespace std::chrono_literals;

namespace {

// One drill window for a test, shown as the program shows it; gone at the
// end of the test.
class Drill
{
public:
    explicit Drill(bool katakana)
        : m_katakana(katakana)
        , m_opened(katakana ? Window::KatakanaDrill : Window::HiraganaDrill)
    {
    }

    bool shown() const { return m_opened.exposed(); }
    TSimpleDrillFrm *window() const { return static_cast<TSimpleDrillFrm *>(m_opened.widget()); }
    QPointer<TSimpleDrillFrm> pointer() const { return window(); }
    DrillState &state() const { return m_katakana ? SimpleKataModeState() : SimpleHiraModeState(); }
    const KanaPictureSet &pictures() const { return m_katakana ? KanaPictureSet::katakana() : KanaPictureSet::hiragana(); }
    QString script() const { return QLatin1StringView(m_katakana ? "katakana" : "hiragana"); }
    QString romaji(int kana) const { return romajiText(state().answers(), kana); }

    template<class T = QWidget>
    T *child(const QString &name) const
    {
        return window()->findChild<T *>(name);
    }
    void click(QWidget *widget) const { QTest::mouseClick(widget, Qt::LeftButton); }
    void click(const char *name) const { click(child(QLatin1StringView(name))); }
    void answer(int kana) const { click(child<FlatButton>(DrillAnswerPad::buttonName(kana))); }
    void takeHint() const
    {
        // The katakana hint says "si" in a box of its own first.
        QTimer::singleShot(0, window(), [] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                box->accept();
        });
        click("TakeHint");
    }

    // The reviews the drill owns that are open.
    QList<TDrillReviewFrm *> reviews() const
    {
        QList<TDrillReviewFrm *> open;
        for (TDrillReviewFrm *review : window()->findChildren<TDrillReviewFrm *>()) {
            if (review->isVisible())
                open.append(review);
        }
        return open;
    }

private:
    bool m_katakana;
    OpenedWindow m_opened;
};

// Every review window of the program, owned by a drill or not.
int reviewWindows()
{
    int count = 0;
    for (QWidget *window : QApplication::topLevelWidgets())
        count += qobject_cast<TDrillReviewFrm *>(window) && window->isVisible();
    return count;
}

// A section of the review as a reader meets it: the heading, then for each
// picture its name in brackets and each text as it reads.
QStringList sectionOf(const TDrillReviewFrm *review, const char *name)
{
    const auto *section = review->findChild<QWidget *>(QLatin1StringView(name));
    if (!section)
        return {};
    QStringList lines;
    for (QWidget *w : section->findChildren<QWidget *>()) {
        if (auto *heading = qobject_cast<ShadowLabel *>(w))
            lines.append(QStringLiteral("# ") + heading->text());
        else if (auto *image = qobject_cast<ImageControl *>(w))
            lines.append(QStringLiteral("[%1]").arg(image->accessibleName()));
        else if (auto *label = qobject_cast<QLabel *>(w))
            lines.append(label->text());
    }
    return lines;
}

QString summaryOf(const TDrillReviewFrm *review)
{
    return review->findChild<QLabel *>(QStringLiteral("Summary"))->text();
}

// A run with something in every section of the review; what it did, for the
// test to expect.
struct ScriptedRun
{
    int missed = -1;    // missed twice for `taken`, once for `other`, hinted, then right after 3.5 s
    int taken = -1;
    int other = -1;
    int next = -1;      // right after 1.2 s
};

ScriptedRun playScript(const Drill &drill, ManualClock &clock)
{
    ScriptedRun run;
    drill.click("Reset");
    run.missed = drill.state().TargetIdx();
    run.taken = (run.missed + 1) % KanaCount;
    run.other = (run.missed + 2) % KanaCount;
    clock.advance(1000ms);
    drill.answer(run.taken);
    drill.answer(run.other);
    drill.answer(run.taken);
    drill.takeHint();
    clock.advance(2500ms);
    drill.answer(run.missed);
    run.next = drill.state().TargetIdx();
    clock.advance(1200ms);
    drill.answer(run.next);
    return run;
}

} // namespace

class TestDrillReview : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // English as the program speaks it: "1 answer", from its plural forms.
    void initTestCase() { Translations::speak({}); }
    void init();
    void cleanup();

    void countersInvite_data();
    void countersInvite();
    void counterOpensTheReview_data();
    void counterOpensTheReview();
    void followsTheRun();
    void keepsItsPlace();
    void newWindowShowsNoAnswers();
    void standsOnScreen();

private:
    ManualClock m_clock;
};

void TestDrillReview::init()
{
    // A seed whose run draws another kana after the missed one.
    KanaRandom::seed(2718);
    m_clock.set(Clock::TimePoint(1h));
    for (DrillState *state : {&SimpleHiraModeState(), &SimpleKataModeState()})
        state->setClock(m_clock);
}

void TestDrillReview::cleanup()
{
    for (DrillState *state : {&SimpleHiraModeState(), &SimpleKataModeState()})
        state->setClock(Clock::steady());
    QTRY_COMPARE(reviewWindows(), 0);
}

void TestDrillReview::countersInvite_data()
{
    QTest::addColumn<bool>("katakana");
    QTest::newRow("hiragana") << false;
    QTest::newRow("katakana") << true;
}

// A mouse user sees a hand and a tooltip over the two counters, and nothing
// else until they click.
void TestDrillReview::countersInvite()
{
    QFETCH(bool, katakana);

    Drill drill(katakana);
    QVERIFY(drill.shown());
    drill.click("Reset");
    drill.answer((drill.state().TargetIdx() + 1) % KanaCount);
    for (const char *name : {"Wrong", "Hint"}) {
        auto *counter = drill.child<QLabel>(QLatin1StringView(name));
        QCOMPARE(counter->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(counter->toolTip().contains(QKeySequence(Qt::Key_F2).toString(QKeySequence::NativeText)));
    }
    auto *right = drill.child<QLabel>(QStringLiteral("Right"));
    QCOMPARE(right->cursor().shape(), Qt::ArrowCursor);
    QVERIFY(right->toolTip().isEmpty());
    QCOMPARE(reviewWindows(), 0);
    // A click elsewhere on the counters' frame opens nothing.
    drill.click("Right");
    QCOMPARE(reviewWindows(), 0);
}

void TestDrillReview::counterOpensTheReview_data()
{
    QTest::addColumn<bool>("katakana");
    QTest::addColumn<QString>("counter");
    QTest::newRow("hiragana, Wrong") << false << "Wrong";
    QTest::newRow("hiragana, Hint") << false << "Hint";
    QTest::newRow("katakana, Wrong") << true << "Wrong";
    QTest::newRow("katakana, Hint") << true << "Hint";
}

void TestDrillReview::counterOpensTheReview()
{
    QFETCH(bool, katakana);
    QFETCH(QString, counter);

    Drill drill(katakana);
    QVERIFY(drill.shown());
    const ScriptedRun run = playScript(drill, m_clock);
    QVERIFY2(run.next != run.missed, "the seed draws the missed kana again: the run shows less than it should");

    drill.click(drill.child(counter));
    QCOMPARE(drill.reviews().size(), 1);
    const QPointer<TDrillReviewFrm> review = drill.reviews().first();
    QVERIFY(QTest::qWaitForWindowExposed(review));

    // The drill's own window: its child, made transient for it, not modal,
    // so the drill goes on taking answers.
    QCOMPARE(review->parentWidget(), drill.window());
    QCOMPARE(review->windowHandle()->transientParent(), drill.window()->windowHandle());
    QVERIFY(!review->isModal());
    QVERIFY(review->testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(review->windowTitle(), drill.script().left(1).toUpper() + drill.script().mid(1) + QStringLiteral(" Review"));

    const QString s = drill.script() + u' ';
    const auto r = [&drill](int kana) { return drill.romaji(kana); };
    QCOMPARE(summaryOf(review), QStringLiteral("5 answers: 2 right, 3 wrong."));
    QCOMPARE(sectionOf(review, "Missed"),
             QStringList({"# Missed", '[' + s + r(run.missed) + ']', r(run.missed),
                          QStringLiteral("answered %1 twice, %2 once").arg(r(run.taken), r(run.other))}));
    QCOMPARE(sectionOf(review, "Confused"),
             QStringList({"# Taken for one another", '[' + s + r(run.missed) + ']', '[' + s + r(run.taken) + ']',
                          QStringLiteral("%1 taken for %2, twice").arg(r(run.missed), r(run.taken)),
                          '[' + s + r(run.missed) + ']', '[' + s + r(run.other) + ']',
                          QStringLiteral("%1 taken for %2, once").arg(r(run.missed), r(run.other))}));
    QCOMPARE(sectionOf(review, "Hinted"), QStringList({"# Hinted", '[' + s + r(run.missed) + ']', r(run.missed)}));
    QCOMPARE(sectionOf(review, "Slowest"),
             QStringList({"# Slowest right answers", '[' + s + r(run.missed) + ']', r(run.missed) + QStringLiteral(", 3.5 s"),
                          '[' + s + r(run.next) + ']', r(run.next) + QStringLiteral(", 1.2 s")}));

    // The missed kana's picture is the drill's own 60 x 60 picture of it.
    ImageControl expected;
    DrawKanaPicture(drill.pictures(), run.missed, &expected);
    const auto *picture = review->findChild<QWidget *>(QStringLiteral("Missed"))->findChild<ImageControl *>();
    QCOMPARE(picture->picture(), expected.picture());
    QCOMPARE(picture->size(), QSize(60, 60));

    // Another click, on either counter, or the key bring the same review
    // to the front; none opens a second one.
    drill.click(drill.child(counter));
    drill.click("Wrong");
    drill.click("Hint");
    QTest::keyClick(drill.window(), Qt::Key_F2);
    QCOMPARE(drill.reviews(), QList<TDrillReviewFrm *>{review.data()});
    QCOMPARE(reviewWindows(), 1);

    // It closes with the drill.
    drill.click("Exit");
    QVERIFY(!review || !review->isVisible());
    QTRY_VERIFY(review.isNull());
    QTRY_VERIFY(drill.pointer().isNull());
}

// An answer given while the review is open shows in it; Start empties it.
void TestDrillReview::followsTheRun()
{
    Drill drill(false);
    QVERIFY(drill.shown());
    QTest::keyClick(drill.window(), Qt::Key_F2);
    QCOMPARE(drill.reviews().size(), 1);
    TDrillReviewFrm *review = drill.reviews().first();
    QVERIFY(QTest::qWaitForWindowExposed(review));
    // Before Start: one line says so, and nothing else shows.
    QCOMPARE(summaryOf(review), TDrillReviewFrm::noAnswerText());
    for (const char *section : {"Missed", "Confused", "Hinted", "Slowest"})
        QVERIFY(sectionOf(review, section).isEmpty());

    drill.click("Reset");
    const int shown = drill.state().TargetIdx();
    const int taken = (shown + 5) % KanaCount;
    drill.answer(taken);
    QCOMPARE(summaryOf(review), QStringLiteral("1 answer: 0 right, 1 wrong."));
    QCOMPARE(sectionOf(review, "Missed").value(3), QStringLiteral("answered %1 once").arg(drill.romaji(taken)));
    drill.answer(taken);
    QCOMPARE(sectionOf(review, "Missed").value(3), QStringLiteral("answered %1 twice").arg(drill.romaji(taken)));
    m_clock.advance(4200ms);
    drill.answer(shown);
    QCOMPARE(sectionOf(review, "Slowest").value(2), drill.romaji(shown) + QStringLiteral(", 4.2 s"));

    drill.click("Reset");
    QCOMPARE(summaryOf(review), TDrillReviewFrm::noAnswerText());
    QVERIFY(sectionOf(review, "Missed").isEmpty());
    QCOMPARE(drill.reviews(), QList<TDrillReviewFrm *>{review});

    // Its Close button closes it, and leaves the drill as it was.
    QTest::mouseClick(review->findChild<QPushButton *>(QStringLiteral("Close")), Qt::LeftButton);
    QTRY_COMPARE(reviewWindows(), 0);
    QVERIFY(drill.window()->isVisible());
}

// The entries grow with every answer; the place the learner scrolled to
// stays in view.
void TestDrillReview::keepsItsPlace()
{
    Drill drill(false);
    QVERIFY(drill.shown());
    drill.click("Reset");
    const int shown = drill.state().TargetIdx();
    for (int k = 1; k <= 5; ++k)
        drill.answer((shown + k) % KanaCount);
    drill.click("Wrong");
    TDrillReviewFrm *review = drill.reviews().value(0);
    QVERIFY(review && QTest::qWaitForWindowExposed(review));
    QScrollBar *bar = review->findChild<QScrollArea *>(QStringLiteral("Entries"))->verticalScrollBar();
    QVERIFY2(bar->maximum() > 100, "the entries fit: the test shows nothing");

    bar->setValue(100);
    drill.answer((shown + 6) % KanaCount);
    QCOMPARE(bar->value(), 100);
    QCOMPARE(sectionOf(review, "Confused").size(), 1 + 6 * 3);
}

// A drill window that opens shows zero counts, whatever the last window
// counted, and its review shows no answers either.
void TestDrillReview::newWindowShowsNoAnswers()
{
    {
        Drill earlier(true);
        QVERIFY(earlier.shown());
        playScript(earlier, m_clock);
    }
    Drill drill(true);
    QVERIFY(drill.shown());
    drill.click("Wrong");
    QCOMPARE(drill.reviews().size(), 1);
    QCOMPARE(summaryOf(drill.reviews().first()), TDrillReviewFrm::noAnswerText());
}

// The review stands beside its drill, wholly on the screen.
void TestDrillReview::standsOnScreen()
{
    Drill drill(false);
    QVERIFY(drill.shown());
    drill.click("Hint");
    QCOMPARE(drill.reviews().size(), 1);
    TDrillReviewFrm *review = drill.reviews().first();
    QVERIFY(QTest::qWaitForWindowExposed(review));
    const QRect screen = review->screen()->availableGeometry();
    QVERIFY2(screen.contains(review->frameGeometry()),
             qPrintable(QStringLiteral("%1 x %2 at %3, %4").arg(review->width()).arg(review->height()).arg(review->x()).arg(review->y())));
    QCOMPARE(review->size(), QSize(320, 360));
    QCOMPARE(review->minimumSize(), QSize(320, 360));
}

QTEST_MAIN(TestDrillReview)
#include "tst_drillreview.moc"
