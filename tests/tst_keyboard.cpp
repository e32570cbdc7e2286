// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakeVoice.h"
#include "UnkeptProgress.h"
#include "app/MainUnit.h"
#include "kana/KanaSounds.h"
#include "modes/DrillAnswerPad.h"
#include "modes/DrillReviewFrm.h"
#include "kana/GenLibsUnt.h"
#include "modes/ClassicModeUnt.h"
#include "modes/SimpleHiraModeUnt.h"
#include "modes/SimpleKataModeUnt.h"
#include "rules/CardSchedule.h"
#include "rules/DrillState.h"
#include "rules/HeldKeys.h"
#include "rules/KanaRandom.h"
#include "ui/FlatButton.h"
#include "ui/Look.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

namespace {

// The main window's buttons in the order the keyboard reaches them.
const QStringList ReadingOrder{"BSimphira", "BSimpkara", "BAdvmode", "BSearch", "BTables", "BAbout", "BExit"};

// In typed keys, these stand for the keys that are no letter.
constexpr QChar Return = u'\r';
constexpr QChar Backspace = u'\b';
constexpr QChar Escape = u'\x1b';

bool activate(QWidget *window)
{
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        return false;
    QApplication::setActiveWindow(window);
    return QTest::qWaitForWindowActive(window);
}

// Keys go where the user's keys go: to the control holding the focus, and
// from there to the window if the control does not want them.
void press(QWidget *window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *focus = window->focusWidget();
    QTest::keyClick(focus ? focus : window, key, modifiers);
}

void type(QWidget *window, const QString &keys)
{
    for (QChar key : keys) {
        if (key == Return)
            press(window, Qt::Key_Return);
        else if (key == Backspace)
            press(window, Qt::Key_Backspace);
        else if (key == Escape)
            press(window, Qt::Key_Escape);
        else {
            QWidget *focus = window->focusWidget();
            QTest::keyClick(focus ? focus : window, key.toLatin1());
        }
    }
}

// A drill window, shown and in front.  It beeps into a counter, in place
// of the desktop's bell, which no test can hear.
class Drill
{
public:
    explicit Drill(bool katakana = false, Voice &voice = Voice::program())
    {
        const auto beep = [this] { ++m_beeps; };
        if (katakana)
            m_window = new TSimpleKataModeFrm(voice, unkeptProgress(), beep);
        else
            m_window = new TSimpleHiraModeFrm(voice, unkeptProgress(), beep);
        m_shown = activate(m_window);
    }
    ~Drill() { delete m_window.data(); }
    Drill(const Drill &) = delete;
    Drill &operator=(const Drill &) = delete;

    bool shown() const { return m_shown; }
    int beeps() const { return m_beeps; }
    TSimpleDrillFrm *window() const { return m_window; }
    DrillState &state() const
    {
        return qobject_cast<TSimpleKataModeFrm *>(m_window.data()) ? SimpleKataModeState() : SimpleHiraModeState();
    }
    template<class T>
    T *child(const QString &name) const
    {
        return m_window->findChild<T *>(name);
    }
    QPushButton *start() const { return child<QPushButton>(QStringLiteral("Reset")); }
    QPushButton *hint() const { return child<QPushButton>(QStringLiteral("TakeHint")); }
    FlatButton *answerButton(int i) const { return child<FlatButton>(DrillAnswerPad::buttonName(i)); }
    FlatButton *targetButton() const { return answerButton(state().TargetIdx()); }
    QString target() const { return romajiText(state().answers(), state().TargetIdx()); }

    // Starts again until the given kana is on display.  The kana drawn after
    // it are then the same on every run, so that an answer typed for the
    // next one is right or wrong by design, not by chance.
    bool startWith(const QString &romaji) const
    {
        for (int tries = 0; tries < 5000; ++tries) {
            start()->click();
            if (state().hasQuestion() && target() == romaji) {
                KanaRandom::seed(1);
                return true;
            }
        }
        return false;
    }

    QStringList marked() const
    {
        QStringList captions;
        for (int i = 0; i < KanaCount; ++i) {
            if (answerButton(i)->isMarked())
                captions.append(answerButton(i)->text());
        }
        return captions;
    }

private:
    QPointer<TSimpleDrillFrm> m_window;
    bool m_shown = false;
    int m_beeps = 0;
};

// Whether the widget looks different now from the picture given.
bool looksChanged(QWidget *widget, const QImage &before)
{
    return widget->grab().toImage() != before;
}

} // namespace

class TestKeyboard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void mainWindowReadingOrder();
    void mainWindowFocusMark();
    void mainWindowActivates_data();
    void mainWindowActivates();
    void windowOpenedByKeyShowsItsFocus_data();
    void windowOpenedByKeyShowsItsFocus();
    void tablesMenuFromKeys();
    void clicksMoveNoFocus();

    void listenKey();
    void typedAnswers_data();
    void typedAnswers();
    void typingBeforeStart();
    void typingBehindTheSiBox();
    void startAndHintKeys_data();
    void startAndHintKeys();
    void hintMarkNeedsNoColour();
    void heldKeyAnswersOnce_data();
    void heldKeyAnswersOnce();
    void hintClearsTheTypedLetters();
    void reviewKey();

    void classicModeKeys();
};

void TestKeyboard::mainWindowReadingOrder()
{
    TSimpleForm form;
    QVERIFY(activate(&form));
    // The first command holds the focus from the start, unmarked.
    auto *first = form.findChild<FlatButton *>(ReadingOrder.first());
    QCOMPARE(QApplication::focusWidget(), first);
    QVERIFY(!first->showsFocusMark());

    QStringList forward;
    for (qsizetype k = 0; k < ReadingOrder.size(); ++k) {
        press(&form, Qt::Key_Tab);
        forward.append(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(forward, ReadingOrder.mid(1) + QStringList{ReadingOrder.first()});

    QStringList backward;
    for (qsizetype k = 0; k < ReadingOrder.size(); ++k) {
        press(&form, Qt::Key_Backtab);
        backward.append(QApplication::focusWidget()->objectName());
    }
    QStringList reversed(ReadingOrder.rbegin(), ReadingOrder.rend());
    QCOMPARE(backward, reversed);

    // The arrows walk the same order: down and right onwards, up and left back.
    TSimpleForm fresh;
    QVERIFY(activate(&fresh));
    QStringList arrows;
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Down, Qt::Key_Up, Qt::Key_Left, Qt::Key_Left,
                        Qt::Key_Left}) {
        press(&fresh, key);
        arrows.append(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(arrows, QStringList({"BSimpkara", "BAdvmode", "BSearch", "BAdvmode", "BSimpkara", "BSimphira",
                                  "BExit"}));
}

void TestKeyboard::mainWindowFocusMark()
{
    TSimpleForm form;
    QVERIFY(activate(&form));
    auto *first = form.findChild<FlatButton *>(QStringLiteral("BSimphira"));
    auto *second = form.findChild<FlatButton *>(QStringLiteral("BSimpkara"));
    QVERIFY(first->hasFocus());
    // Focused but unmarked, it looks as a button without the focus does.
    const QImage unmarked = second->grab().toImage();
    QVERIFY(!looksChanged(first, first->grab().toImage()));

    press(&form, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), second);
    QVERIFY(second->showsFocusMark());
    QVERIFY(looksChanged(second, unmarked));

    press(&form, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), first);
    QVERIFY(first->showsFocusMark());
    QVERIFY(!second->showsFocusMark());
    QVERIFY(!looksChanged(second, unmarked));
}

void TestKeyboard::mainWindowActivates_data()
{
    QTest::addColumn<int>("tabs");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("opened");

    QTest::newRow("Simple Hiragana with Space") << 0 << Qt::Key_Space << "SimpleHiraModeFrm";
    QTest::newRow("Simple Katakana with Return") << 1 << Qt::Key_Return << "SimpleKataModeFrm";
    QTest::newRow("Classic Mode with Enter") << 2 << Qt::Key_Enter << "ClassicModeFrm";
    QTest::newRow("Search with Space") << 3 << Qt::Key_Space << "SearchModeFrm";
    QTest::newRow("About with Return") << 5 << Qt::Key_Return << "AboutBox";
}

void TestKeyboard::mainWindowActivates()
{
    QFETCH(int, tabs);
    QFETCH(Qt::Key, key);
    QFETCH(QString, opened);

    TSimpleForm form;
    QVERIFY(activate(&form));
    QString launched;
    connect(&form, &TSimpleForm::windowLaunched, &form, [&launched](QWidget *window) {
        launched = window->objectName();
        QTimer::singleShot(0, window, &QWidget::close);
    });
    for (int k = 0; k < tabs; ++k)
        press(&form, Qt::Key_Tab);
    QWidget *focused = QApplication::focusWidget();
    press(&form, key);
    QTRY_COMPARE(launched, opened);
    // Back in front after the window, the focus is where it was, still
    // marked.
    QApplication::setActiveWindow(&form);
    QTRY_COMPARE(QApplication::focusWidget(), focused);
    QVERIFY(static_cast<FlatButton *>(focused)->showsFocusMark());
}

// A window opened by a key shows at once where its focus is, as after a
// Tab; opened by the mouse, it shows no mark.
void TestKeyboard::windowOpenedByKeyShowsItsFocus_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("hiragana") << QStringLiteral("BSimphira");
    QTest::newRow("katakana") << QStringLiteral("BSimpkara");
}

// Both drills open with the focus on Start, whose tab order differs: the
// Space that starts a run in one starts it in the other too.
void TestKeyboard::windowOpenedByKeyShowsItsFocus()
{
    QFETCH(QString, command);
    // The drill's Start holds the focus as it opens; its picture then.
    QImage start[2]; // opened by the mouse, by a key
    for (const bool byKey : {false, true}) {
        TSimpleForm form;
        QVERIFY(activate(&form));
        QImage &shot = start[byKey];
        connect(&form, &TSimpleForm::windowLaunched, &form, [&shot](QWidget *window) {
            QTimer::singleShot(0, window, [window, &shot] {
                auto *button = window->findChild<QPushButton *>(QStringLiteral("Reset"));
                if (activate(window) && button && button->hasFocus())
                    shot = button->grab().toImage();
                window->close();
            });
        });
        auto *opener = form.findChild<FlatButton *>(command);
        if (byKey) {
            opener->setFocus();
            press(&form, Qt::Key_Space);
        } else {
            QTest::mouseClick(opener, Qt::LeftButton);
        }
        QTRY_VERIFY(!shot.isNull());
    }
    QVERIFY2(start[true] != start[false],
             "the Start button looks the same whether the drill was opened by a key or a click");
}

void TestKeyboard::tablesMenuFromKeys()
{
    TSimpleForm form;
    QVERIFY(activate(&form));
    QMenu *menu = form.PopTavole();
    auto *tables = form.findChild<FlatButton *>(QStringLiteral("BTables"));

    for (int k = 0; k < 4; ++k)
        press(&form, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), tables);
    press(&form, Qt::Key_Space);
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(menu->pos(), form.tablesMenuPosition());
    QCOMPARE(menu->activeAction()->objectName(), QStringLiteral("Hiragana1"));
    QTest::keyClick(menu, Qt::Key_Down);
    QCOMPARE(menu->activeAction()->objectName(), QStringLiteral("Katakana1"));
    QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_VERIFY(!menu->isVisible());

    // A click opens it at the same place with nothing chosen yet.
    QTest::mouseClick(tables, Qt::LeftButton);
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(menu->pos(), form.tablesMenuPosition());
    QCOMPARE(menu->activeAction(), nullptr);
    menu->close();
}

void TestKeyboard::clicksMoveNoFocus()
{
    // The main window: a click on a button leaves the focus and shows no mark,
    // before any key and after Tab has put the focus elsewhere.
    {
        TSimpleForm form;
        QVERIFY(activate(&form));
        auto *tables = form.findChild<FlatButton *>(QStringLiteral("BTables"));
        QWidget *first = form.findChild<FlatButton *>(QStringLiteral("BSimphira"));
        for (QWidget *expected : {first, static_cast<QWidget *>(nullptr)}) {
            if (!expected) {
                press(&form, Qt::Key_Tab);
                expected = QApplication::focusWidget();
            }
            QTest::mouseClick(tables, Qt::LeftButton);
            QTRY_VERIFY(form.PopTavole()->isVisible());
            form.PopTavole()->close();
            QTRY_COMPARE(QApplication::focusWidget(), expected);
            QVERIFY(!tables->showsFocusMark());
        }
    }
    // Classic Mode: Play and Stop leave the focus in the play time.
    {
        TClassicModeFrm classic;
        QVERIFY(activate(&classic));
        QWidget *focus = QApplication::focusWidget();
        QCOMPARE(focus->objectName(), QStringLiteral("QTime"));
        for (const char *name : {"BGioca", "BStop"}) {
            QTest::mouseClick(classic.findChild<FlatButton *>(QLatin1StringView(name)), Qt::LeftButton);
            QCOMPARE(QApplication::focusWidget(), focus);
        }
    }
    // A drill: the answer buttons never take the focus.
    {
        Drill drill;
        QVERIFY(drill.shown());
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);
        QTest::mouseClick(drill.answerButton(0), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), focus);
    }
}

void TestKeyboard::typedAnswers_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QList<int>>("unticked");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("wrong");
    QTest::addColumn<int>("refused");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("marked");

    const QList<int> none;
    const QStringList nothing;
    QTest::newRow("right") << "ka" << none << "ka" << 1 << 0 << 0 << "" << nothing;
    QTest::newRow("wrong") << "ka" << none << "ki" << 0 << 1 << 0 << "" << nothing;
    QTest::newRow("right, then a wrong one for the next") << "chi" << none << "chitsu" << 1 << 1 << 0 << ""
                                                        << nothing;
    QTest::newRow("n then Return") << "n" << none << QString("n") + Return << 1 << 0 << 0 << "" << nothing;
    QTest::newRow("n waits for Return") << "n" << none << "n" << 0 << 0 << 0 << "n"
                                        << QStringList{"na", "ni", "nu", "ne", "no", "n"};
    QTest::newRow("n then a") << "n" << none << "na" << 0 << 1 << 0 << "" << nothing;
    QTest::newRow("refused letter") << "ka" << none << "kx" << 0 << 0 << 1 << "k"
                                    << QStringList{"ka", "ki", "ku", "ke", "ko"};
    QTest::newRow("Return on a start only") << "ka" << none << QString("k") + Return << 0 << 0 << 1 << "k"
                                            << QStringList{"ka", "ki", "ku", "ke", "ko"};
    QTest::newRow("Backspace") << "ka" << none << QString("sh") + Backspace << 0 << 0 << 0 << "s"
                               << QStringList{"sa", "shi", "su", "se", "so"};
    QTest::newRow("Backspace, then the right letter") << "su" << none << QString("sh") + Backspace + "u" << 1 << 0
                                                      << 0 << "" << nothing;
    QTest::newRow("Escape") << "ka" << none << QString("ch") + Escape << 0 << 0 << 0 << "" << nothing;
    QTest::newRow("letter for an unticked row") << "a" << QList<int>{1} << "k" << 0 << 0 << 1 << "" << nothing;
    QTest::newRow("an unticked button is not marked")
            << "ka" << QList<int>{10} << "n" << 0 << 0 << 0 << "n" << QStringList{"na", "ni", "nu", "ne", "no"};
    QTest::newRow("narrowing, t") << "ka" << none << "t" << 0 << 0 << 0 << "t"
                                  << QStringList{"ta", "chi", "tsu", "te", "to"};
    QTest::newRow("narrowing, ts") << "ka" << none << "ts" << 0 << 0 << 0 << "ts" << QStringList{"tsu"};
    // Another romanisation's spellings give the Hepburn captions.
    QTest::newRow("si for shi") << "shi" << none << "si" << 1 << 0 << 0 << "" << nothing;
    QTest::newRow("ti for chi") << "chi" << none << "ti" << 1 << 0 << 0 << "" << nothing;
    QTest::newRow("tu for tsu") << "tsu" << none << "tu" << 1 << 0 << 0 << "" << nothing;
    QTest::newRow("hu for fu") << "fu" << none << "hu" << 1 << 0 << 0 << "" << nothing;
    QTest::newRow("tu for another kana") << "te" << none << "tu" << 0 << 1 << 0 << "" << nothing;
    QTest::newRow("h points at fu too") << "ka" << none << "h" << 0 << 0 << 0 << "h"
                                        << QStringList{"ha", "hi", "fu", "he", "ho"};
    QTest::newRow("sy refused") << "ka" << none << "sy" << 0 << 0 << 1 << "s"
                                << QStringList{"sa", "shi", "su", "se", "so"};
}

void TestKeyboard::typedAnswers()
{
    QFETCH(QString, target);
    QFETCH(QList<int>, unticked);
    QFETCH(QString, keys);
    QFETCH(int, right);
    QFETCH(int, wrong);
    QFETCH(int, refused);
    QFETCH(QString, typed);
    QFETCH(QStringList, marked);

    Drill drill;
    QVERIFY(drill.shown());
    QVERIFY(drill.startWith(target));
    for (int r : unticked)
        drill.child<QCheckBox>(QStringLiteral("CB%1").arg(r))->click();
    // The focus stays on whichever control has it: the letters reach the
    // window through it.
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus && focus != drill.window());

    QSignalSpy refusals(drill.window(), &TSimpleDrillFrm::keyRefused);
    type(drill.window(), keys);

    QCOMPARE(drill.state().RightCount(), right);
    QCOMPARE(drill.state().WrongCount(), wrong);
    QCOMPARE(drill.child<QLabel>(QStringLiteral("Right"))->text(), QStringLiteral("Right: %1").arg(right));
    QCOMPARE(drill.child<QLabel>(QStringLiteral("Wrong"))->text(), QStringLiteral("Wrong: %1").arg(wrong));
    QCOMPARE(refusals.size(), refused);
    // Each refused key is heard once; a key taken is never heard.
    QCOMPARE(drill.beeps(), refused);
    QCOMPARE(drill.window()->typedText(), typed);
    QCOMPARE(drill.marked(), marked);
    QCOMPARE(QApplication::focusWidget(), focus);
    QVERIFY(drill.window()->isVisible()); // Escape closes nothing
}

void TestKeyboard::typingBeforeStart()
{
    Drill drill;
    QVERIFY(drill.shown());
    const int right = drill.state().RightCount();
    const int wrong = drill.state().WrongCount();
    QSignalSpy refusals(drill.window(), &TSimpleDrillFrm::keyRefused);
    // Whatever kana an earlier window left, none is on display in this one.
    type(drill.window(), QStringLiteral("a") + romajiText(HiraRomaji, drill.state().TargetIdx()));
    QCOMPARE(drill.state().RightCount(), right);
    QCOMPARE(drill.state().WrongCount(), wrong);
    QCOMPARE(refusals.size(), 0);
    QCOMPARE(drill.window()->typedText(), QString());
    QCOMPARE(drill.marked(), QStringList());
}

void TestKeyboard::typingBehindTheSiBox()
{
    Drill drill(true);
    QVERIFY(drill.shown());
    QVERIFY(drill.startWith(QStringLiteral("ka")));

    // Keys that reach the drill while the box waits do nothing to it; the
    // hint then marks the kana it was taken for.
    int rightBehind = -1;
    QString typedBehind;
    QTimer::singleShot(0, drill.window(), [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        QTest::keyClicks(drill.window(), QStringLiteral("ka"));
        rightBehind = drill.state().RightCount();
        typedBehind = drill.window()->typedText();
        // Nor does Start's key: the hint would be counted for a run that has
        // just been wiped out.
        QTest::keyClick(drill.window(), Qt::Key_F5);
        box->button(QMessageBox::Ok)->click();
    });
    drill.hint()->click();
    QCOMPARE(rightBehind, 0);
    QCOMPARE(typedBehind, QString());
    QCOMPARE(drill.state().HintCount(), 1);
    QCOMPARE(drill.target(), QStringLiteral("ka"));
    QVERIFY(drill.targetButton()->font().underline());
}

void TestKeyboard::startAndHintKeys_data()
{
    QTest::addColumn<bool>("started"); // Start pressed before the key
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("startsRun");
    QTest::addColumn<int>("hints");
    QTest::addColumn<int>("refused");

    QTest::newRow("F5 starts") << false << Qt::Key_F5 << Qt::KeyboardModifiers() << true << 0 << 0;
    QTest::newRow("Ctrl+Return starts") << false << Qt::Key_Return << Qt::KeyboardModifiers(Qt::ControlModifier)
                                        << true << 0 << 0;
    QTest::newRow("F1 takes the hint") << true << Qt::Key_F1 << Qt::KeyboardModifiers() << false << 1 << 0;
    QTest::newRow("? takes the hint") << true << Qt::Key_Question << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                      << false << 1 << 0;
    QTest::newRow("no hint before Start") << false << Qt::Key_F1 << Qt::KeyboardModifiers() << false << 0 << 1;
}

void TestKeyboard::startAndHintKeys()
{
    QFETCH(bool, started);
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, startsRun);
    QFETCH(int, hints);
    QFETCH(int, refused);

    Drill drill;
    QVERIFY(drill.shown());
    if (started)
        drill.start()->click();
    const int hintsBefore = drill.state().HintCount();
    QSignalSpy refusals(drill.window(), &TSimpleDrillFrm::keyRefused);
    QWidget *focus = QApplication::focusWidget();
    if (key == Qt::Key_Question)
        QTest::keyClick(focus, '?', modifiers);
    else
        QTest::keyClick(focus, key, modifiers);

    QCOMPARE(drill.state().hasQuestion(), started || startsRun);
    if (startsRun)
        QCOMPARE(drill.state().HintCount(), 0);
    else
        QCOMPARE(drill.state().HintCount() - hintsBefore, hints);
    QCOMPARE(refusals.size(), refused);

    // Each keyed button names its keys.
    QVERIFY(drill.start()->toolTip().contains(QKeySequence(Qt::Key_F5).toString(QKeySequence::NativeText)));
    QVERIFY(drill.hint()->toolTip().contains(QKeySequence(Qt::Key_F1).toString(QKeySequence::NativeText)));
}

// Holding a key sends its repeats: they answer nothing and refuse nothing,
// however long the key is held.  A key refused is heard once, not once a
// repeat.  The repeats come as the window systems send them, each event in a
// batch of its own as on a busy machine, where Qt cannot pair an X server's
// release and press and marks neither as a repeat.
namespace {

struct KeyStroke
{
    bool press;
    unsigned long timestamp;
    bool flagged = false; // Qt's auto-repeat flag
};
using Strokes = QList<KeyStroke>;

// A key held from 1000 ms, repeating from 1500 ms every 33 ms, let go at the
// end.
Strokes heldKey(bool releases, bool flagged)
{
    Strokes strokes{{true, 1000}};
    unsigned long t = 1500;
    for (int k = 0; k < 20; ++k, t += 33) {
        if (releases)
            strokes.append({false, t, flagged});
        strokes.append({true, t, flagged});
    }
    strokes.append({false, t});
    return strokes;
}

} // namespace

Q_DECLARE_METATYPE(KeyStroke)

void TestKeyboard::heldKeyAnswersOnce_data()
{
    QTest::addColumn<char>("key");
    QTest::addColumn<Strokes>("strokes");
    QTest::addColumn<int>("wrong");
    QTest::addColumn<int>("refused");
    // X without detectable auto-repeat: a release and a press of one moment.
    QTest::newRow("X server's pairs, unmarked") << 'a' << heldKey(true, false) << 1 << 0;
    QTest::newRow("X server's pairs, refused") << 'x' << heldKey(true, false) << 0 << 1;
    QTest::newRow("X server's pairs, marked by Qt") << 'a' << heldKey(true, true) << 1 << 0;
    // XKB's detectable auto-repeat and Wayland: presses only.
    QTest::newRow("presses only") << 'a' << heldKey(false, false) << 1 << 0;
    QTest::newRow("presses only, refused") << 'x' << heldKey(false, false) << 0 << 1;
    // Two quick strokes of one key are two answers, and a key let go in
    // another window is no longer held when it comes back.
    QTest::newRow("two strokes") << 'a' << Strokes{{true, 1000}, {false, 1080}, {true, 1130}, {false, 1200}} << 2 << 0;
    QTest::newRow("release unseen")
            << 'a' << Strokes{{true, 1000}, {true, 1000 + HeldKeys::ForgottenAfterMs + 1}} << 2 << 0;
}

void TestKeyboard::heldKeyAnswersOnce()
{
    QFETCH(char, key);
    QFETCH(Strokes, strokes);
    QFETCH(int, wrong);
    QFETCH(int, refused);

    Drill drill;
    QVERIFY(drill.shown());
    QVERIFY(drill.startWith(QStringLiteral("ka")));
    QSignalSpy refusals(drill.window(), &TSimpleDrillFrm::keyRefused);
    QWidget *focus = drill.window()->focusWidget();
    constexpr quint32 ScanCode = 38; // any key's, the same throughout
    for (const KeyStroke &stroke : strokes) {
        QKeyEvent event(stroke.press ? QEvent::KeyPress : QEvent::KeyRelease, Qt::Key_A + (key - 'a'),
                        Qt::NoModifier, ScanCode, 0, 0, QString(QLatin1Char(key)), stroke.flagged);
        event.setTimestamp(stroke.timestamp);
        QApplication::sendEvent(focus ? focus : drill.window(), &event);
        QCoreApplication::processEvents();
    }
    QCOMPARE(drill.state().WrongCount(), wrong);
    QCOMPARE(drill.state().RightCount(), 0);
    QCOMPARE(refusals.count(), refused);
    QCOMPARE(drill.beeps(), refused);
    QCOMPARE(drill.window()->typedText(), QString());
}

// Letters typed before a hint may point away from the kana it marks: taking
// the hint forgets them, and the buttons stand flat again.
void TestKeyboard::hintClearsTheTypedLetters()
{
    Drill drill;
    QVERIFY(drill.shown());
    QVERIFY(drill.startWith(QStringLiteral("a")));
    type(drill.window(), QStringLiteral("k"));
    QCOMPARE(drill.window()->typedText(), QStringLiteral("k"));
    QVERIFY(!drill.marked().isEmpty());
    QTest::keyClick(QApplication::focusWidget(), '?', Qt::ShiftModifier);
    QCOMPARE(drill.state().HintCount(), 1);
    QCOMPARE(drill.window()->typedText(), QString());
    QCOMPARE(drill.marked(), QStringList());
}

void TestKeyboard::hintMarkNeedsNoColour()
{
    Drill drill;
    QVERIFY(drill.shown());
    drill.start()->click();
    FlatButton *target = drill.targetButton();
    const QColor black = target->textColor();
    const QImage plain = target->grab().toImage();
    const QString description = target->accessibleDescription();

    drill.hint()->click();
    QCOMPARE(target->textColor(), Look::captions().mark);
    QCOMPARE(target->accessibleDescription(), DrillAnswerPad::hintDescription());
    // Seen without colour, the hinted button still differs from the others.
    target->setTextColor(black);
    QVERIFY(looksChanged(target, plain));
    for (int i = 0; i < KanaCount; ++i)
        QCOMPARE(drill.answerButton(i)->font().underline(), drill.answerButton(i) == target);

    // The next draw takes the mark away with the red.
    QTest::mouseClick(target, Qt::LeftButton);
    for (int i = 0; i < KanaCount; ++i)
        QVERIFY(!drill.answerButton(i)->font().underline());
    QVERIFY(!looksChanged(target, plain));
    QCOMPARE(target->accessibleDescription(), description);
}

// The review's key opens it from whichever control has the focus, in the
// middle of a typed answer too, which it neither gives nor forgets.  The
// review then has the keyboard for its own keys: its entries scroll, Tab
// reaches Close and Return closes it; the letters typed in it still answer
// in the drill.
void TestKeyboard::reviewKey()
{
    Drill drill;
    QVERIFY(drill.shown());
    QVERIFY(drill.startWith(QStringLiteral("ka")));
    QSignalSpy refusals(drill.window(), &TSimpleDrillFrm::keyRefused);
    type(drill.window(), QStringLiteral("k"));
    press(drill.window(), Qt::Key_F2);

    auto *review = drill.window()->findChild<TDrillReviewFrm *>();
    QVERIFY(review);
    QCOMPARE(refusals.size(), 0);
    QCOMPARE(drill.window()->typedText(), QStringLiteral("k"));
    QCOMPARE(drill.state().RightCount() + drill.state().WrongCount(), 0);
    QTRY_COMPARE(QApplication::activeWindow(), review);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Entries"));
    type(review, QStringLiteral("a"));
    QCOMPARE(drill.state().RightCount(), 1);
    QCOMPARE(QApplication::activeWindow(), review);
    QCOMPARE(refusals.size(), 0);
    press(review, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Close"));
    press(review, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Entries"));

    const QPointer<TDrillReviewFrm> closing = review;
    press(review, Qt::Key_Return);
    QTRY_VERIFY(closing.isNull());
    QVERIFY(drill.window()->isVisible());

    // Both counters that open it name the key.
    const QString key = QKeySequence(TDrillReviewFrm::Key).toString(QKeySequence::NativeText);
    QCOMPARE(key, QStringLiteral("F2"));
    for (const char *counter : {"Wrong", "Hint"})
        QVERIFY(drill.child<QLabel>(QLatin1StringView(counter))->toolTip().contains(key));
}

// The drill's listening key says the kana shown from whichever control has
// the focus, in the middle of a typed answer too, which it neither gives nor
// forgets; held, it says the kana once.
void TestKeyboard::listenKey()
{
    FakeVoice voice;
    Drill drill(false, voice);
    QVERIFY(drill.shown());
    QVERIFY(drill.startWith(QStringLiteral("ka")));
    QSignalSpy refusals(drill.window(), &TSimpleDrillFrm::keyRefused);
    type(drill.window(), QStringLiteral("k"));
    QWidget *focus = drill.window()->focusWidget();
    for (bool repeat : {false, true, true}) {
        QKeyEvent f3(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier, QString(), repeat);
        QApplication::sendEvent(focus ? focus : drill.window(), &f3);
    }
    QCOMPARE(voice.player.played, QStringList{kanaClip(5)});
    QCOMPARE(drill.window()->typedText(), QStringLiteral("k"));
    QCOMPARE(refusals.size(), 0);
    type(drill.window(), QStringLiteral("a"));
    QCOMPARE(drill.state().RightCount(), 1);
    QCOMPARE(drill.state().HintCount(), 1);
}

void TestKeyboard::classicModeKeys()
{
    TClassicModeFrm classic;
    QVERIFY(activate(&classic));
    const CardSchedule &schedule = classic.schedule();
    auto *spin = classic.findChild<QSpinBox *>(QStringLiteral("QTime"));
    auto *play = classic.findChild<FlatButton *>(QStringLiteral("BGioca"));
    auto *stop = classic.findChild<FlatButton *>(QStringLiteral("BStop"));
    QTRY_COMPARE(QApplication::focusWidget(), spin);

    // The play time keeps its own keys.
    press(&classic, Qt::Key_Up);
    QCOMPARE(spin->value(), 2);

    // Tab reaches Play and Stop, Space presses them.
    press(&classic, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), play);
    QVERIFY(play->showsFocusMark());
    press(&classic, Qt::Key_Space);
    QCOMPARE(schedule.state(), CardSchedule::State::Pending);
    press(&classic, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), stop);
    press(&classic, Qt::Key_Space);
    QCOMPARE(schedule.state(), CardSchedule::State::Stopped);

    // Their own keys work from the play time too.
    spin->setFocus();
    press(&classic, Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(schedule.state(), CardSchedule::State::Pending);
    press(&classic, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(schedule.state(), CardSchedule::State::Stopped);
    QCOMPARE(spin->value(), 2);

    QCOMPARE(play->toolTip(), QStringLiteral("Key: %1").arg(QKeySequence(Qt::CTRL | Qt::Key_P).toString(QKeySequence::NativeText)));
    QCOMPARE(stop->toolTip(), QStringLiteral("Key: %1").arg(QKeySequence(Qt::CTRL | Qt::Key_S).toString(QKeySequence::NativeText)));
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
