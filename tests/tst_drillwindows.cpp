// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakeVoice.h"
#include "UnkeptProgress.h"
#include "kana/KanaSounds.h"
#include "modes/DrillAnswerPad.h"
#include "modes/SimpleHiraModeUnt.h"
#include "modes/SimpleKataModeUnt.h"
#include "pictures/KanaPictures.h"
#include "rules/DrillState.h"
#include "rules/KanaRandom.h"
#include "ui/Bevel.h"
#include "ui/DrawKanaPicture.h"
#include "ui/FlatButton.h"
#include "ui/Look.h"
#include "ui/ImageControl.h"
#include "ui/ShadowLabel.h"
#include "ui/WindowPlacement.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QHelpEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>
#include <QToolTip>

#include <cmath>
#include <functional>
#include <optional>

using namespace std::chrono_literals;

// Checks the hiragana and katakana drill windows from the outside: real clicks and keys go in, and
// counters, colours, pictures, sounds and the drill state behind the window are read back. Most
// tests take a Twin from their data slot and run the same steps on either window through Drill,
// which finds the controls by object name. BoxAnswerer closes message boxes that would otherwise
// hold a click up. The two drill states outlive the windows, so what one test leaves there meets
// the next; init() and cleanup() put back the random seed, the clocks and the cursor.
enum class Twin { Hiragana, Katakana };
// Lets a Twin travel through the QVariant-like storage of test data columns. The macro has to
// stand at global scope, which is why Twin is declared outside the unnamed namespace that holds
// the other helpers.
Q_DECLARE_METATYPE(Twin)

namespace {

const QList<Twin> Twins{Twin::Hiragana, Twin::Katakana};

const char *twinName(Twin twin)
{
    return twin == Twin::Hiragana ? "hiragana" : "katakana";
}

// The state belongs to the program and not to a window: the same instance comes back on each call,
// still holding its pool, counts and target after the window that used it is gone.
DrillState &stateOf(Twin twin)
{
    return twin == Twin::Hiragana ? SimpleHiraModeState() : SimpleKataModeState();
}

// The answer buttons as the layout draws them: per row its top and the
// caption and left edge of each button.
struct ButtonRow
{
    int y;
    QList<std::pair<const char *, int>> buttons;
};

// The order of rows and buttons carries meaning. A row's index here is the number in its box's
// name (CB0 to CB10), and counting the buttons through from 1 gives the entry number: "a" is 1,
// "ka" is 6, "ya" is 36 and "n" is 46. A button moved in this table changes what many tests
// expect, not just its place.
const QList<ButtonRow> ButtonRows{
    {8, {{"a", 176}, {"i", 208}, {"u", 240}, {"e", 272}, {"o", 304}}},
    {40, {{"ka", 176}, {"ki", 207}, {"ku", 240}, {"ke", 272}, {"ko", 304}}},
    {72, {{"sa", 176}, {"shi", 208}, {"su", 240}, {"se", 272}, {"so", 304}}},
    {104, {{"ta", 176}, {"chi", 208}, {"tsu", 240}, {"te", 272}, {"to", 304}}},
    {136, {{"na", 176}, {"ni", 208}, {"nu", 240}, {"ne", 272}, {"no", 304}}},
    {168, {{"ha", 176}, {"hi", 208}, {"fu", 240}, {"he", 272}, {"ho", 304}}},
    {200, {{"ma", 176}, {"mi", 208}, {"mu", 240}, {"me", 272}, {"mo", 304}}},
    {232, {{"ya", 176}, {"yu", 240}, {"yo", 304}}},
    {264, {{"ra", 176}, {"ri", 208}, {"ru", 240}, {"re", 272}, {"ro", 304}}},
    {296, {{"wa", 176}, {"wo", 304}}},
    {328, {{"n", 176}}},
};

// Indexed like ButtonRows; rowBoxes() builds the accessible name it expects from it, such as "row
// ka" for row 1.
const QStringList RowNames{"a", "ka", "sa", "ta", "na", "ha", "ma", "ya", "ra", "wa", "n"};

// Keeps the order of the rows it is given. Callers compare the result with the answer pool, where
// order counts, so they pass the rows in ascending order: {9, 10} gives wa, wo, n.
QStringList romajiOfRows(const QList<int> &rows)
{
    QStringList romaji;
    for (int r : rows) {
        for (const auto &button : ButtonRows[r].buttons)
            romaji.append(QString::fromLatin1(button.first));
    }
    return romaji;
}

// Returns the remaining rows in ascending order, as the comparison with the pool needs:
// allRowsBut({3}) is 0, 1, 2, 4 and on to 10, and allRowsBut({}) is all eleven.
QList<int> allRowsBut(std::initializer_list<int> left)
{
    QList<int> rows;
    for (int r = 0; r < 11; ++r) {
        if (!QList<int>(left).contains(r))
            rows.append(r);
    }
    return rows;
}

// The entry numbers of the buttons of the given rows.
QList<int> entriesOfRows(const QList<int> &rows)
{
    QList<int> entries;
    // Counts from 1 and goes on through rows that are not asked for, since the inner loop steps n
    // for each button whether it is taken or not. Row 9 therefore gives 44 and 45 even when it is
    // the only row asked for.
    int n = 1;
    for (int r = 0; r < ButtonRows.size(); ++r) {
        for (qsizetype k = 0; k < ButtonRows[r].buttons.size(); ++k, ++n) {
            if (rows.contains(r))
                entries.append(n);
        }
    }
    return entries;
}

// Tries the widget classes in turn because they share no common text() method. A null string comes
// back for a widget that is none of them.
QString captionOf(const QWidget *widget)
{
    if (auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    if (auto *label = qobject_cast<const ShadowLabel *>(widget))
        return label->text();
    if (auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    return {};
}

// Relative luminance and contrast ratio of two colours, as accessibility
// guidelines reckon them.
double luminance(const QColor &c)
{
    // Undoes the screen's gamma curve for one channel: near-black values are divided by 12.92, the
    // others go through the power curve. The weights below add up to 1, so white has luminance 1
    // and black 0.
    const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter and the result
    // is never below 1. The 0.05 also keeps black from dividing by zero: black and white give 1.05
    // / 0.05 = 21.
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}


// One row per twin, for the tests that need nothing else.
void addTwinRows()
{
    // The column name has to be the name of the variable in the test's QFETCH, which looks the
    // value up by it.
    QTest::addColumn<Twin>("twin");
    for (Twin twin : Twins)
        QTest::newRow(twinName(twin)) << twin;
}

// One drill window for a test; it is gone at the end of the test, whether
// the test closed it or not.
class Drill
{
public:
    // Pass show = false to look at the window as its constructor left it, before anything that
    // happens on showing. The window keeps the use of the given voice, so a test declares its
    // FakeVoice before its Drill: locals are destroyed in reverse order, and the window then goes
    // first.
    explicit Drill(Twin twin, bool show = true, Voice &voice = Voice::program())
        : m_twin(twin)
    {
        if (twin == Twin::Hiragana)
            m_window = new TSimpleHiraModeFrm(voice, unkeptProgress());
        else
            m_window = new TSimpleKataModeFrm(voice, unkeptProgress());
        if (show) {
            m_window->show();
            // Only remembered here, because a QVERIFY in a constructor could not end the test that
            // called it. Tests that need the window on screen check shown() themselves.
            m_shown = QTest::qWaitForWindowExposed(m_window);
        }
    }
    // The window deletes itself when closed, and the QPointer is null from then on. Deleting null
    // does nothing, so a test that pressed Exit does not cause a second delete.
    ~Drill() { delete m_window.data(); }
    Drill(const Drill &) = delete;
    Drill &operator=(const Drill &) = delete;

    bool shown() const { return m_shown; }
    TSimpleDrillFrm *window() const { return m_window; }
    // Gives a copy that a test can keep and watch: it turns null when the window is deleted, where
    // a plain pointer would dangle.
    QPointer<TSimpleDrillFrm> pointer() const { return m_window; }
    DrillState &state() const { return stateOf(m_twin); }

    template<class T = QWidget>
    T *child(const QString &name) const
    {
        // Searches the whole tree below the window, which the picture needs since it sits inside
        // the panel. The result is null when no child has both this name and this type.
        return m_window->findChild<T *>(name);
    }
    // Here i counts from 0, as TargetIdx() does, while the entry numbers of ButtonRows count from
    // 1. Code that holds an entry number n passes n - 1.
    FlatButton *answerButton(int i) const { return child<FlatButton>(DrillAnswerPad::buttonName(i)); }
    QCheckBox *rowBox(int r) const { return child<QCheckBox>(QStringLiteral("CB%1").arg(r)); }
    QLabel *counter(const char *name) const { return child<QLabel>(QLatin1String(name)); }
    QString timeText() const { return child<QLabel>(QStringLiteral("TimeLabel"))->text(); }
    QPushButton *start() const { return child<QPushButton>(QStringLiteral("Reset")); }
    QPushButton *hint() const { return child<QPushButton>(QStringLiteral("TakeHint")); }
    QTimer *tempo() const { return child<QTimer>(QStringLiteral("Tempo")); }
    // The clock's timer goes off now, as it would at its next second.
    void tick() const
    {
        // QTimer only goes off for an event that carries its own timer id, so the id is read from
        // the timer itself, which has to be running. sendEvent() delivers before it returns, so
        // the time label can be read straight after tick().
        QTimerEvent event(tempo()->timerId());
        QCoreApplication::sendEvent(tempo(), &event);
    }
    ImageControl *picture() const
    {
        return child<ImageControl>(QLatin1String(m_twin == Twin::Hiragana ? "IraImg" : "KataImg"));
    }
    QLabel *panel() const { return child<QLabel>(QLatin1String(m_twin == Twin::Hiragana ? "Panel1" : "Panel2")); }
    const KanaPictureSet &pictures() const
    {
        return m_twin == Twin::Hiragana ? KanaPictureSet::hiragana() : KanaPictureSet::katakana();
    }

    // Sends a press and a release to the middle of the button, as a user would, so a disabled
    // button does not react. untickingTheRowOnDisplay() builds on that.
    void click(QAbstractButton *button) const { QTest::mouseClick(button, Qt::LeftButton); }
    // Reads the target at the moment of the click. A right answer brings a new draw, so calling
    // this in a loop answers a fresh question each time.
    void clickTarget() const { click(answerButton(state().TargetIdx())); }

    QList<int> redButtons() const
    {
        QList<int> red;
        for (int i = 0; i < 46; ++i) {
            // A button counts as red when its caption has the mark colour of Look. With no hint
            // given, the captions have the window's ordinary text colour and the list is empty.
            if (answerButton(i)->textColor() == Look::captions().mark)
                red.append(i);
        }
        return red;
    }

private:
    Twin m_twin;
    // A QPointer and not a plain pointer, since the window can delete itself on closing while this
    // object still lives.
    QPointer<TSimpleDrillFrm> m_window;
    bool m_shown = false;
};

// Answers every message box that comes up while it lives, after the given
// check says the box may go (or two seconds have passed), and remembers
// what each box said.
class BoxAnswerer : public QObject
{
    Q_OBJECT

public:
    struct Seen
    {
        QString title;
        QString text;
        QMessageBox::StandardButtons buttons;
        bool modal;
        QString whenDismissed; // what the check reported as the box went
    };

    // Create the answerer before the click that may open a box. That click does not return until
    // the box is gone, so nothing after it in the test could close the box.
    explicit BoxAnswerer(std::function<QString()> report, std::function<bool()> mayGo)
        : m_report(std::move(report))
        , m_mayGo(std::move(mayGo))
    {
        connect(&m_poll, &QTimer::timeout, this, &BoxAnswerer::poll);
        // The timer goes on firing inside the event loop that a modal box runs, so poll() gets its
        // turn while the test itself is still stuck in the click. It looks every 20 milliseconds.
        m_poll.start(20);
    }

    // One entry per box, in the order they were closed. A test that expects no box checks that
    // this is empty.
    QList<Seen> seen;

private:
    void poll()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box) {
            // With no box up, the waiting time is forgotten, so the next box gets its full two
            // seconds.
            m_since.reset();
            return;
        }
        if (!m_since)
            m_since = std::chrono::steady_clock::now();
        // The box stays while the check says no and less than two seconds have passed. After that
        // it goes regardless: a condition that never comes true then shows up as a failed
        // comparison in the test and does not hang the run.
        if (!m_mayGo() && std::chrono::steady_clock::now() - *m_since < 2s)
            return;
        // Has to come before the box is closed: the report describes the window while the box is
        // still up, such as "0 red" before the hint has marked its button.
        seen.append({box->windowTitle(), box->text(), box->standardButtons(), box->isModal(), m_report()});
        // A box without an Ok button is rejected, so that it cannot block the test either.
        box->button(QMessageBox::Ok) ? box->button(QMessageBox::Ok)->click() : box->reject();
    }

    std::function<QString()> m_report;
    std::function<bool()> m_mayGo;
    QTimer m_poll;
    std::optional<std::chrono::steady_clock::time_point> m_since;
};

} // namespace

// Qt Test finds the slots by name: a slot ending in _data fills the table for the slot without
// that ending, which then runs once per table row. init() and cleanup() run around each of these
// rows, not just around each slot.
class TestDrillWindows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void window_data();
    void window();
    void leftColumn_data();
    void leftColumn();
    void counterColours_data();
    void counterColours();
    void answerButtons_data();
    void answerButtons();
    void rowBoxes_data();
    void rowBoxes();
    void tabOrder_data();
    void tabOrder();

    void tickingRows_data();
    void tickingRows();
    void firstPoolBuild_data();
    void firstPoolBuild();

    void start_data();
    void start();
    void rightAnswers_data();
    void rightAnswers();
    void wrongAnswers_data();
    void wrongAnswers();
    void hint_data();
    void hint();
    void untickingTheRowOnDisplay_data();
    void untickingTheRowOnDisplay();
    void enterPressesNoButton_data();
    void enterPressesNoButton();

    void clockShowsRealElapsedTime_data();
    void clockShowsRealElapsedTime();
    void nothingAnswersBeforeTheFirstDraw_data();
    void nothingAnswersBeforeTheFirstDraw();
    void newDrawClearsTheHint_data();
    void newDrawClearsTheHint();
    void startWithNoRowTicked_data();
    void startWithNoRowTicked();

    void twinsKeepSeparateState();

    void listeningIsTheHint_data();
    void listeningIsTheHint();
    void nothingToHearBeforeStart_data();
    void nothingToHearBeforeStart();
    void eachKanaIsSaidWhenAnsweredRight_data();
    void eachKanaIsSaidWhenAnsweredRight();
    void toolTipsTellOfTyping_data();
    void toolTipsTellOfTyping();

private:
    // A clock that moves only when a test advances it. Tests hand it to a drill state with
    // setClock(), and cleanup() takes it out again, since the state outlives the test and this
    // object does not outlive the run.
    ManualClock m_clock;
};

void TestDrillWindows::initTestCase()
{
    // As the program names itself at start-up; the "si" box shows it.
    QApplication::setApplicationDisplayName(QStringLiteral("Torvelin"));
}

void TestDrillWindows::init()
{
    // A fixed seed makes the draws the same on each run, so a failure can be repeated. It is set
    // before each data row, which makes a row's draws independent of the rows run before it.
    KanaRandom::seed(4711);
    // Starts away from zero on purpose of measurement: elapsed time has to come out as the
    // difference from Start. A label showing the clock's own reading would be three hours off in
    // hint() and clockShowsRealElapsedTime().
    m_clock.set(Clock::TimePoint(3h));
}

void TestDrillWindows::cleanup()
{
    // Runs after a failed test as well, so a state is never left with the manual clock for the
    // next test, whichever twin was used.
    for (Twin twin : Twins)
        stateOf(twin).setClock(Clock::steady());
    // Override cursors form a stack, and tickingRows() pushes one per click. The loop empties it,
    // should a failed check have left some there.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

void TestDrillWindows::window_data()
{
    QTest::addColumn<Twin>("twin");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("outerSize");
    QTest::addColumn<QPoint>("position");

    // The sizes are those of the whole window with its frame; window() turns them into client
    // sizes before comparing. The twins differ by one pixel in height.
    QTest::newRow("hiragana") << Twin::Hiragana << "SimpleHiraModeFrm" << QSize(375, 387) << QPoint(289, 122);
    QTest::newRow("katakana") << Twin::Katakana << "SimpleKataModeFrm" << QSize(375, 386) << QPoint(360, 176);
}

void TestDrillWindows::window()
{
    QFETCH(Twin, twin);
    QFETCH(QString, caption);
    QFETCH(QSize, outerSize);
    QFETCH(QPoint, position);

    Drill drill(twin);
    QVERIFY(drill.shown());
    TSimpleDrillFrm *w = drill.window();
    QCOMPARE(w->windowTitle(), caption);
    QCOMPARE(w->objectName(), caption);
    QCOMPARE(w->size(), clientSizeForOuter(outerSize, FrameStyle::Sizeable));
    QCOMPARE(w->pos(), position);
    QVERIFY(w->testAttribute(Qt::WA_DeleteOnClose));
    QVERIFY(w->windowFlags() & Qt::WindowMaximizeButtonHint);

    // Resizable, and the controls keep their places.
    QVERIFY(w->minimumSize() != w->maximumSize());
    const QRect hintPlace = drill.hint()->geometry();
    const QRect lastButton = drill.answerButton(45)->geometry();
    // Growing the window must leave the controls where they are, as they have fixed places and no
    // layout that would stretch them. The hint button and the last answer button stand for the
    // rest here.
    w->resize(w->size() + QSize(120, 80));
    QCOMPARE(drill.hint()->geometry(), hintPlace);
    QCOMPARE(drill.answerButton(45)->geometry(), lastButton);
}

void TestDrillWindows::leftColumn_data()
{
    QTest::addColumn<Twin>("twin");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("bold");
    // The longest text the control shows in a drill of a few hours, which
    // must fit it.
    QTest::addColumn<QString>("longest");

    // These controls differ between the twins in name, place or wording. Bevel3 and Bevel15 trade
    // places: the line at 288 is Bevel3 in the hiragana window and Bevel15 in the katakana window.
    // The picture's rectangle is relative to its panel, the others to the window.
    const struct {
        Twin twin;
        const char *name;
        QRect geometry;
        const char *caption;
        bool bold;
        const char *longest;
    } controls[] = {
        {Twin::Hiragana, "RxLabel1", {53, 4, 67, 16}, "Hiragana", true, "Hiragana"},
        {Twin::Hiragana, "Panel1", {8, 24, 153, 137}, "Click Start to Begin", false, "Click Start to Begin"},
        {Twin::Hiragana, "IraImg", {9, 9, 136, 120}, "", false, ""},
        {Twin::Hiragana, "Bevel3", {8, 288, 153, 2}, "", false, ""},
        {Twin::Hiragana, "Bevel15", {8, 328, 153, 2}, "", false, ""},
        {Twin::Katakana, "RxLabel2", {50, 4, 68, 16}, "Katakana", true, "Katakana"},
        {Twin::Katakana, "Panel2", {8, 24, 153, 137}, "Click Start to begin", false, "Click Start to begin"},
        {Twin::Katakana, "KataImg", {10, 9, 135, 120}, "", false, ""},
        {Twin::Katakana, "Bevel15", {8, 288, 153, 2}, "", false, ""},
        {Twin::Katakana, "Bevel3", {8, 328, 153, 2}, "", false, ""},
    };
    for (const auto &c : controls) {
        QTest::addRow("%s %s", twinName(c.twin), c.name)
                << c.twin << c.name << c.geometry << c.caption << c.bold << c.longest;
    }

    // These are the same in both windows and are added once per twin. The time label starts
    // without a colon after "Time" and gets one with its first tick, so its longest text is one
    // character longer than its caption.
    const struct {
        const char *name;
        QRect geometry;
        const char *caption;
        bool bold;
        const char *longest;
    } shared[] = {
        {"Bevel1", {48, 168, 83, 92}, "", false, ""},
        {"Wrong", {49, 169, 81, 25}, "Wrong: 0", true, "Wrong: 9999"},
        {"Hint", {49, 201, 81, 25}, "Hint: 0", true, "Hint: 9999"},
        {"Right", {49, 233, 81, 25}, "Right: 0", true, "Right: 9999"},
        {"TimeLabel", {8, 271, 153, 13}, "Elapsed Time 00:00:00", true, "Elapsed Time: 00:00:00"},
        {"Reset", {8, 296, 73, 25}, "Start", false, "Start"},
        {"Exit", {88, 296, 73, 25}, "Exit", false, "Exit"},
        {"TakeHint", {8, 335, 153, 19}, "Read the Right Result", false, "Read the Right Result"},
        {"Bevel2", {168, 8, 2, 345}, "", false, ""},
    };
    for (Twin twin : Twins) {
        for (const auto &c : shared) {
            QTest::addRow("%s %s", twinName(twin), c.name)
                    << twin << c.name << c.geometry << c.caption << c.bold << c.longest;
        }
    }
}

void TestDrillWindows::leftColumn()
{
    QFETCH(Twin, twin);
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    QFETCH(bool, bold);
    QFETCH(QString, longest);

    // Geometry, fonts and texts are set by the constructor, so the window need not be shown.
    Drill drill(twin, false);
    QWidget *control = drill.child(name);
    QVERIFY(control);
    const bool title = qobject_cast<ShadowLabel *>(control);
    if (title) {
        // The title stands on the wallpaper, lifted off it by the shadow.
        QVERIFY(static_cast<ShadowLabel *>(control)->hasShadow());
        // A title grows right and down to hold its text.
        QCOMPARE(control->pos(), geometry.topLeft());
        // A size stays the same under expandedTo() only if it is at least as large both ways.
        // Against 67 by 16, a title of 80 by 16 passes, while one of 60 by 16 would grow to 67 by
        // 16 and fail.
        QCOMPARE(control->size().expandedTo(geometry.size()), control->size());
    } else {
        QCOMPARE(control->geometry(), geometry);
    }
    QCOMPARE(captionOf(control), caption);
    if (!caption.isEmpty())
        QCOMPARE(control->accessibleName(), caption);
    QCOMPARE(control->font().bold(), bold);
    // The picture sits in its panel, everything else straight on the window.
    QCOMPARE(control->parentWidget(), name.endsWith(QLatin1String("Img")) ? static_cast<QWidget *>(drill.panel()) : drill.window());

    // A title draws its text one pixel in from the left.
    const int room = control->contentsRect().width() - (title ? 1 : 0);
    // Measured with the control's own font, because bold text runs wider. The room is the contents
    // rectangle, which leaves out any frame, so a text that passes is not cut off by the border.
    const int needed = QFontMetrics(control->font()).horizontalAdvance(longest);
    QVERIFY2(needed <= room, qPrintable(QStringLiteral("%1 needs %2 pixels, has %3").arg(longest).arg(needed).arg(room)));
}

void TestDrillWindows::counterColours_data()
{
    QTest::addColumn<Twin>("twin");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("background");

    for (Twin twin : Twins) {
        QTest::addRow("%s Wrong", twinName(twin)) << twin << "Wrong" << QColor(255, 0, 0);
        QTest::addRow("%s Hint", twinName(twin)) << twin << "Hint" << QColor(255, 255, 0);
        QTest::addRow("%s Right", twinName(twin)) << twin << "Right" << QColor(0, 128, 64);
    }
}

void TestDrillWindows::counterColours()
{
    QFETCH(Twin, twin);
    QFETCH(QString, name);
    QFETCH(QColor, background);

    Drill drill(twin);
    QVERIFY(drill.shown());
    auto *counter = drill.child<QLabel>(name);
    QVERIFY(counter->autoFillBackground());
    QCOMPARE(counter->palette().color(QPalette::Window), background);
    QVERIFY(counter->font().bold());
    QCOMPARE(counter->frameStyle(), QFrame::Panel | QFrame::Raised);
    // The limit decides the text colour for each background. On the red, white reaches about 4.0
    // and fails while black reaches about 5.3; on the green it is the other way round, with white
    // at about 5.0 and black at about 4.2. Check both when changing a colour.
    QVERIFY2(contrast(counter->palette().color(QPalette::WindowText), background) >= 4.5,
             "the count is hard to read on its colour");

    // What is on screen, not only what was asked for: the middle of the
    // panel's left edge, inside the frame, has the panel's colour.
    const QImage shot = counter->grab().toImage();
    QCOMPARE(QColor(shot.pixel(3, counter->height() / 2)), background);
}

void TestDrillWindows::answerButtons_data()
{
    QTest::addColumn<Twin>("twin");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<int>("row");

    for (Twin twin : Twins) {
        // Starts again for each twin, as both windows number their buttons from 1 to 46 in table
        // order.
        int n = 1;
        for (int r = 0; r < ButtonRows.size(); ++r) {
            for (const auto &[caption, x] : ButtonRows[r].buttons) {
                QTest::addRow("%s %s", twinName(twin), caption)
                        << twin << n++ << caption << QPoint(x, ButtonRows[r].y) << r;
            }
        }
    }
}

void TestDrillWindows::answerButtons()
{
    QFETCH(Twin, twin);
    QFETCH(int, n);
    QFETCH(QString, caption);
    QFETCH(QPoint, place);
    QFETCH(int, row);

    Drill drill(twin, false);
    // Finds the button by its literal name and not through answerButton(), so that the numbering
    // in the name is itself put to the test.
    auto *button = drill.child<FlatButton>(QStringLiteral("RxSpeedButton%1").arg(n));
    QVERIFY(button);
    QCOMPARE(button->parentWidget(), drill.window());
    QCOMPARE(button->text(), caption);
    QCOMPARE(button->accessibleName(), caption);
    QCOMPARE(button->geometry(), QRect(place, QSize(25, 25)));
    QVERIFY(button->font().bold());
    QVERIFY2(QFontMetrics(button->font()).horizontalAdvance(caption) <= button->contentsRect().width(),
             "the caption does not fit its button");
    QVERIFY(button->glyph().isNull());
    QVERIFY(button->isEnabled());
    // Before any hint the caption has the window's text colour; redButtons() tells a marked button
    // by its departure from it.
    QCOMPARE(button->textColor(), drill.window()->palette().color(QPalette::WindowText));

    // Its row's box, and no other, turns it off and on.
    for (int r = 0; r < 11; ++r) {
        drill.rowBox(r)->setChecked(false);
        QCOMPARE(button->isEnabled(), r != row);
        drill.rowBox(r)->setChecked(true);
        QVERIFY(button->isEnabled());
    }
}

void TestDrillWindows::rowBoxes_data()
{
    QTest::addColumn<Twin>("twin");
    QTest::addColumn<int>("row");
    QTest::addColumn<QRect>("boxPlace");
    QTest::addColumn<QRect>("framePlace");

    for (int r = 0; r < 11; ++r) {
        // Rows lie 32 pixels apart: row 0 has its frame at 6 and row 10 at 326. The boxes of the
        // katakana window sit one pixel higher than those of the hiragana window.
        const QRect frame(174, 6 + 32 * r, 187, 29);
        QTest::addRow("hiragana row %d", r) << Twin::Hiragana << r << QRect(338, 15 + 32 * r, 13, 14) << frame;
        QTest::addRow("katakana row %d", r) << Twin::Katakana << r << QRect(338, 14 + 32 * r, 13, 14) << frame;
    }
}

void TestDrillWindows::rowBoxes()
{
    QFETCH(Twin, twin);
    QFETCH(int, row);
    QFETCH(QRect, boxPlace);
    QFETCH(QRect, framePlace);

    Drill drill(twin, false);
    QCheckBox *box = drill.rowBox(row);
    QVERIFY(box);
    QCOMPARE(box->geometry(), boxPlace);
    QVERIFY(box->isChecked());
    QVERIFY(box->text().isEmpty());
    QCOMPARE(box->accessibleName(), QStringLiteral("row ") + RowNames[row]);

    // The row frames are Bevel4 to Bevel14, so row 10 has Bevel14. Numbers 1, 2, 3 and 15 belong
    // to the lines and the frame checked in leftColumn().
    auto *frame = drill.child<Bevel>(QStringLiteral("Bevel%1").arg(4 + row));
    QVERIFY(frame);
    QCOMPARE(frame->shape(), Bevel::Shape::Box);
    QCOMPARE(frame->geometry(), framePlace);
    // The frame lies beneath the buttons and the box it frames.
    const QObjectList &children = drill.window()->children();
    QVERIFY(children.indexOf(frame) < children.indexOf(box));
    QVERIFY(children.indexOf(frame) < children.indexOf(drill.answerButton(0)));
}

void TestDrillWindows::tabOrder_data()
{
    QTest::addColumn<Twin>("twin");
    QTest::addColumn<QStringList>("order");

    QStringList boxes;
    for (int r = 0; r < 11; ++r)
        boxes.append(QStringLiteral("CB%1").arg(r));
    QTest::newRow("hiragana") << Twin::Hiragana << QStringList{"Reset", "Exit"} + boxes + QStringList{"TakeHint"};
    // The katakana drill's order begins with the row boxes, but its focus
    // starts on Start as the hiragana drill's does: the walk from the focus
    // comes round to the boxes after the hint.
    QTest::newRow("katakana") << Twin::Katakana << QStringList{"Reset", "Exit", "TakeHint"} + boxes;
}

void TestDrillWindows::tabOrder()
{
    QFETCH(Twin, twin);
    QFETCH(QStringList, order);

    Drill drill(twin);
    QVERIFY(drill.shown());
    QApplication::setActiveWindow(drill.window());
    // Focus arrives only once the window has become active, which may take some turns of the event
    // loop.
    QTRY_VERIFY(drill.window()->focusWidget());
    QWidget *first = drill.window()->focusWidget();
    QStringList chain{first->objectName()};
    // The focus chain is a ring that holds widgets Tab does not stop at as well. Filtering by
    // focus policy leaves the real Tab stops, and the walk ends on coming round to the first. The
    // expected lists name no answer button, so giving those Tab focus would fail here.
    for (QWidget *w = first->nextInFocusChain(); w != first; w = w->nextInFocusChain()) {
        if (w->focusPolicy() & Qt::TabFocus)
            chain.append(w->objectName());
    }
    QCOMPARE(chain, order);
}

// The toggled rows are clicked one after another, and each click flips the box. {1, 3, 1} unticks
// row 1, unticks row 3 and ticks row 1 again, which leaves just row 3 out.
void TestDrillWindows::tickingRows_data()
{
    QTest::addColumn<Twin>("twin");
    QTest::addColumn<QList<int>>("toggled");
    QTest::addColumn<QList<int>>("ticked");

    for (Twin twin : Twins) {
        QTest::addRow("%s untick ya", twinName(twin)) << twin << QList<int>{7} << allRowsBut({7});
        QTest::addRow("%s untick every row", twinName(twin))
                << twin << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10} << QList<int>{};
        // ka comes back before sa, not after n.
        QTest::addRow("%s ka back in its place", twinName(twin))
                << twin << QList<int>{1, 3, 1} << allRowsBut({3});
        QTest::addRow("%s only wa ticked back", twinName(twin))
                << twin << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 9} << QList<int>{9};
    }
}

void TestDrillWindows::tickingRows()
{
    QFETCH(Twin, twin);
    QFETCH(QList<int>, toggled);
    QFETCH(QList<int>, ticked);

    Drill drill(twin);
    QVERIFY(drill.shown());
    // A newly shown window has all rows ticked, whatever pool an earlier window left in the state,
    // so the clicks below start from a known place.
    QCOMPARE(drill.state().PoolCount(), 46);

    for (int r : toggled) {
        // The pool build leaves the plain cursor, also over an override
        // that was there before.
        QApplication::setOverrideCursor(Qt::CrossCursor);
        drill.click(drill.rowBox(r));
        // Null means that no override is left at all, neither the one pushed above nor one from
        // the build itself.
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }

    // Compares order as well as content: the pool has to follow the rows of the window, not the
    // order in which they were ticked.
    QCOMPARE(drill.state().AnswerPool(), romajiOfRows(ticked));
    QCOMPARE(drill.state().PoolCount(), romajiOfRows(ticked).size());
    const QList<int> enabled = entriesOfRows(ticked);
    for (int n = 1; n <= 46; ++n)
        QCOMPARE(drill.answerButton(n - 1)->isEnabled(), enabled.contains(n));
}

void TestDrillWindows::firstPoolBuild_data()
{
    QTest::addColumn<Twin>("twin");
    QTest::addColumn<bool>("builtWhenCreated");

    // The hiragana window builds its pool when it is shown, the katakana window already in its
    // constructor. The state is shared between windows of a twin, so the difference can be seen
    // between creating and showing.
    QTest::newRow("hiragana, when shown") << Twin::Hiragana << false;
    QTest::newRow("katakana, when created") << Twin::Katakana << true;
}

void TestDrillWindows::firstPoolBuild()
{
    QFETCH(Twin, twin);
    QFETCH(bool, builtWhenCreated);

    // What an earlier window with only n ticked left behind.
    KanaRowSet onlyN;
    onlyN.set(10);
    // Fills the lasting state before the window exists. Its pool then holds one entry, so the
    // count read after construction tells whether the constructor built anew (46) or left the pool
    // alone (1).
    stateOf(twin).BuildPool(onlyN);

    Drill drill(twin, false);
    QCOMPARE(drill.state().PoolCount(), builtWhenCreated ? 46 : 1);
    drill.window()->show();
    QVERIFY(QTest::qWaitForWindowExposed(drill.window()));
    QCOMPARE(drill.state().AnswerPool(), romajiOfRows(allRowsBut({})));
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

void TestDrillWindows::start_data()
{
    addTwinRows();
}

void TestDrillWindows::start()
{
    QFETCH(Twin, twin);

    Drill drill(twin);
    QVERIFY(drill.shown());
    QVERIFY(!drill.tempo()->isActive());
    QVERIFY(drill.picture()->picture().isNull());

    drill.click(drill.start());
    QCOMPARE(drill.counter("Right")->text(), QStringLiteral("Right: 0"));
    QCOMPARE(drill.counter("Wrong")->text(), QStringLiteral("Wrong: 0"));
    QCOMPARE(drill.counter("Hint")->text(), QStringLiteral("Hint: 0"));
    QVERIFY(drill.tempo()->isActive());
    QCOMPARE(drill.tempo()->interval(), 1000);
    QCOMPARE(drill.tempo()->timerType(), Qt::PreciseTimer);
    // The label waits for the first tick.
    QCOMPARE(drill.timeText(), QStringLiteral("Elapsed Time 00:00:00"));
    QVERIFY(drill.hint()->isEnabled());
    QVERIFY(drill.state().hasQuestion());

    // The picture is the twin's picture of the kana on display.
    ImageControl expected;
    DrawKanaPicture(drill.pictures(), drill.state().TargetIdx(), &expected, KanaNaming::Withheld);
    QCOMPARE(drill.picture()->picture(), expected.picture());
    QCOMPARE(drill.picture()->accessibleName(), expected.accessibleName());
    QVERIFY(drill.picture()->stretch());
}

void TestDrillWindows::rightAnswers_data()
{
    addTwinRows();
}

void TestDrillWindows::rightAnswers()
{
    QFETCH(Twin, twin);

    Drill drill(twin);
    QVERIFY(drill.shown());
    drill.click(drill.start());
    for (int k = 1; k <= 12; ++k) {
        // The cache key tells one picture object from another even when they look alike. That is
        // how a repeat of the same kana can still be seen as a new draw.
        const qint64 before = drill.picture()->picture().cacheKey();
        drill.clickTarget();
        QCOMPARE(drill.counter("Right")->text(), QStringLiteral("Right: %1").arg(k));
        QCOMPARE(drill.counter("Right")->accessibleName(), drill.counter("Right")->text());
        // A new draw, even when it happens to be the same kana again.
        QVERIFY(drill.picture()->picture().cacheKey() != before);
        QVERIFY(drill.hint()->isEnabled());
    }
    QCOMPARE(drill.counter("Wrong")->text(), QStringLiteral("Wrong: 0"));
}

void TestDrillWindows::wrongAnswers_data()
{
    addTwinRows();
}

void TestDrillWindows::wrongAnswers()
{
    QFETCH(Twin, twin);

    Drill drill(twin);
    QVERIFY(drill.shown());
    drill.click(drill.start());
    const int target = drill.state().TargetIdx();
    const qint64 picture = drill.picture()->picture().cacheKey();

    for (int k = 1; k <= 5; ++k) {
        // The offsets 1 to 5 never lead back to the target, and the remainder wraps past the last
        // button: with target 44 the clicks go to 45, 0, 1, 2 and 3. All rows are ticked, so these
        // buttons are enabled.
        drill.click(drill.answerButton((target + k) % 46));
        QCOMPARE(drill.counter("Wrong")->text(), QStringLiteral("Wrong: %1").arg(k));
    }
    QCOMPARE(drill.state().TargetIdx(), target);
    // An unchanged key means the picture was not even drawn again.
    QCOMPARE(drill.picture()->picture().cacheKey(), picture);
    QCOMPARE(drill.counter("Right")->text(), QStringLiteral("Right: 0"));
    QVERIFY(drill.hint()->isEnabled());
}

void TestDrillWindows::hint_data()
{
    QTest::addColumn<Twin>("twin");
    QTest::addColumn<bool>("asksFirst");

    QTest::newRow("hiragana") << Twin::Hiragana << false;
    QTest::newRow("katakana") << Twin::Katakana << true;
}

void TestDrillWindows::hint()
{
    QFETCH(Twin, twin);
    QFETCH(bool, asksFirst);

    Drill drill(twin);
    QVERIFY(drill.shown());
    // Must come before Start, so that the starting time is read from the manual clock and the
    // seven seconds count from there.
    drill.state().setClock(m_clock);
    drill.click(drill.start());
    const int target = drill.state().TargetIdx();
    // Moves the clock without a tick. The label only catches up when the drill's own timer next
    // fires, within about a second, and that has to happen while the box is open.
    m_clock.advance(7s);

    // While the box is up the button is not red yet, and the clock goes on.
    const QString advanced = QStringLiteral("Elapsed Time: 00:00:07");
    // For the katakana drill the box is kept until the label shows the seven seconds, which proves
    // that the timer runs on behind it. That needs up to a second, inside the answerer's limit of
    // two. The hiragana drill opens no box, and the answerer sees nothing.
    BoxAnswerer answerer(
            [&] { return QStringLiteral("%1 red, %2").arg(drill.redButtons().size()).arg(drill.timeText()); },
            [&] { return drill.timeText() == advanced; });
    drill.click(drill.hint());

    if (asksFirst) {
        QCOMPARE(answerer.seen.size(), 1);
        const BoxAnswerer::Seen &box = answerer.seen.first();
        QCOMPARE(box.title, QStringLiteral("Torvelin"));
        QCOMPARE(box.text, QStringLiteral("si"));
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QVERIFY(box.modal);
        QCOMPARE(box.whenDismissed, QStringLiteral("0 red, ") + advanced);
    } else {
        QCOMPARE(answerer.seen.size(), 0);
    }
    QCOMPARE(drill.counter("Hint")->text(), QStringLiteral("Hint: 1"));
    QVERIFY(!drill.hint()->isEnabled());
    QCOMPARE(drill.redButtons(), QList<int>{target});
    QCOMPARE(drill.counter("Right")->text(), QStringLiteral("Right: 0"));
    QCOMPARE(drill.counter("Wrong")->text(), QStringLiteral("Wrong: 0"));

    // The red button is the right answer; answering it takes the red back.
    drill.clickTarget();
    QCOMPARE(drill.counter("Right")->text(), QStringLiteral("Right: 1"));
    QCOMPARE(drill.redButtons(), QList<int>{});
    QVERIFY(drill.hint()->isEnabled());
}

void TestDrillWindows::untickingTheRowOnDisplay_data()
{
    addTwinRows();
}

void TestDrillWindows::untickingTheRowOnDisplay()
{
    QFETCH(Twin, twin);

    Drill drill(twin);
    QVERIFY(drill.shown());
    drill.click(drill.start());
    const int target = drill.state().TargetIdx();
    // The row number of the entry is also the number of its box, so this finds the one box that
    // governs the kana on display.
    const int row = KanaEntries[target].row;
    const qint64 picture = drill.picture()->picture().cacheKey();

    drill.click(drill.rowBox(row));
    QVERIFY(!drill.answerButton(target)->isEnabled());
    QCOMPARE(drill.state().TargetIdx(), target);
    QCOMPARE(drill.picture()->picture().cacheKey(), picture);
    // The pool loses the kana at once, while the question already on display stays.
    QVERIFY(!drill.state().AnswerPool().contains(drill.answerButton(target)->text()));

    // The grey button cannot be answered ...
    drill.clickTarget();
    QCOMPARE(drill.counter("Right")->text(), QStringLiteral("Right: 0"));
    QCOMPARE(drill.state().RightCount(), 0);

    // ... but the hint still marks it and counts.
    BoxAnswerer answerer([] { return QString(); }, [] { return true; });
    drill.click(drill.hint());
    QCOMPARE(drill.counter("Hint")->text(), QStringLiteral("Hint: 1"));
    QCOMPARE(drill.redButtons(), QList<int>{target});
}

void TestDrillWindows::enterPressesNoButton_data()
{
    QTest::addColumn<Twin>("twin");
    QTest::addColumn<QString>("focus");

    for (Twin twin : Twins) {
        QTest::addRow("%s, a row box", twinName(twin)) << twin << "CB3";
        QTest::addRow("%s, the last row box", twinName(twin)) << twin << "CB10";
    }
}

// A dialog presses its default button on Enter.  A drill has none: Enter in
// the middle of a run must neither start it again (and zero the counts) nor
// close the window.
void TestDrillWindows::enterPressesNoButton()
{
    QFETCH(Twin, twin);
    QFETCH(QString, focus);

    Drill drill(twin);
    QVERIFY(drill.shown());
    QApplication::setActiveWindow(drill.window());
    // Keyboard focus is only given inside an active window, so this has to succeed before
    // setFocus() can take hold.
    QVERIFY(QTest::qWaitForWindowActive(drill.window()));
    drill.click(drill.start());
    drill.clickTarget();
    // A count of 1 has to be there before Enter is pressed: a restart would set it back to 0, and
    // with no answer given the two could not be told apart.
    QCOMPARE(drill.counter("Right")->text(), QStringLiteral("Right: 1"));
    const qint64 picture = drill.picture()->picture().cacheKey();

    QWidget *focused = drill.child(focus);
    focused->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), focused);
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        // Sent to the window handle and not to the box, so the key takes the normal way through
        // the focus widget and then up to the window, where a default button would be pressed.
        QTest::keyClick(drill.window()->windowHandle(), key);
        QCoreApplication::processEvents();
        // The pointer is tested first, because window() would be null if Enter had closed and
        // deleted the window.
        QVERIFY2(drill.pointer() && drill.window()->isVisible(), "the window closed");
        QCOMPARE(drill.counter("Right")->text(), QStringLiteral("Right: 1"));
        QCOMPARE(drill.counter("Hint")->text(), QStringLiteral("Hint: 0"));
        QCOMPARE(drill.picture()->picture().cacheKey(), picture);
    }
    QVERIFY(drill.hint()->isEnabled());
}

void TestDrillWindows::clockShowsRealElapsedTime_data()
{
    addTwinRows();
}

void TestDrillWindows::clockShowsRealElapsedTime()
{
    QFETCH(Twin, twin);

    Drill drill(twin);
    QVERIFY(drill.shown());
    drill.state().setClock(m_clock);
    drill.click(drill.start());
    QVERIFY(drill.tempo()->isActive());

    m_clock.advance(60s);
    drill.tick();
    QCOMPARE(drill.timeText(), QStringLiteral("Elapsed Time: 00:01:00"));
    // Brings the total since Start to 90000 seconds, which is exactly 25 hours. The hours must go
    // on past 24 and not wrap to 01:00:00.
    m_clock.advance(90000s - 60s);
    drill.tick();
    QCOMPARE(drill.timeText(), QStringLiteral("Elapsed Time: 25:00:00"));

    // A second Start starts the clock from zero again.
    drill.click(drill.start());
    m_clock.advance(2s);
    drill.tick();
    QCOMPARE(drill.timeText(), QStringLiteral("Elapsed Time: 00:00:02"));

    // Exit stops the clock and the window goes away.
    const QPointer<TSimpleDrillFrm> window = drill.pointer();
    const QPointer<QTimer> tempo = drill.tempo();
    drill.click(drill.child<QPushButton>(QStringLiteral("Exit")));
    QVERIFY(tempo.isNull() || !tempo->isActive());
    // The window is deleted through the event loop and not within the click, so the test waits for
    // the pointer to turn null.
    QTRY_VERIFY(window.isNull());
}

void TestDrillWindows::nothingAnswersBeforeTheFirstDraw_data()
{
    addTwinRows();
}

void TestDrillWindows::nothingAnswersBeforeTheFirstDraw()
{
    QFETCH(Twin, twin);

    // Carried out of the inner block, at whose end the earlier window is destroyed. The state
    // keeps that window's target and its three right answers.
    int shownLast = 0;
    {
        // An earlier window of the drill: three right answers.
        Drill earlier(twin);
        QVERIFY(earlier.shown());
        earlier.click(earlier.start());
        for (int k = 0; k < 3; ++k)
            earlier.clickTarget();
        shownLast = earlier.state().TargetIdx();
    }

    Drill drill(twin);
    QVERIFY(drill.shown());
    QVERIFY(!drill.hint()->isEnabled());

    // Clicking the button of the kana the earlier window showed last counts
    // nothing, colours nothing and draws nothing.
    drill.click(drill.answerButton(shownLast));
    drill.click(drill.answerButton((shownLast + 1) % 46));
    QCOMPARE(drill.counter("Right")->text(), QStringLiteral("Right: 0"));
    QCOMPARE(drill.counter("Wrong")->text(), QStringLiteral("Wrong: 0"));
    // Until Start, the labels and the state disagree: the new window shows 0 while the state still
    // holds the 3 of the earlier one. A changed count here would mean that a click got through.
    QCOMPARE(drill.state().RightCount(), 3);
    QCOMPARE(drill.state().WrongCount(), 0);
    QVERIFY(drill.picture()->picture().isNull());
    QCOMPARE(drill.redButtons(), QList<int>{});
    QVERIFY(!drill.tempo()->isActive());

    // Start counts from zero.
    drill.click(drill.start());
    drill.clickTarget();
    QCOMPARE(drill.counter("Right")->text(), QStringLiteral("Right: 1"));
}

void TestDrillWindows::newDrawClearsTheHint_data()
{
    addTwinRows();
}

void TestDrillWindows::newDrawClearsTheHint()
{
    QFETCH(Twin, twin);

    Drill drill(twin);
    QVERIFY(drill.shown());
    drill.click(drill.start());
    BoxAnswerer answerer([] { return QString(); }, [] { return true; });
    drill.click(drill.hint());
    QCOMPARE(drill.redButtons().size(), 1);

    // Start instead of an answer: the red would point at the old kana.
    drill.click(drill.start());
    QCOMPARE(drill.redButtons(), QList<int>{});
    QVERIFY(drill.hint()->isEnabled());
    // Beyond no longer being red, each button must be back at the ordinary text colour.
    for (int i = 0; i < 46; ++i)
        QCOMPARE(drill.answerButton(i)->textColor(), drill.window()->palette().color(QPalette::WindowText));
}

void TestDrillWindows::startWithNoRowTicked_data()
{
    addTwinRows();
}

void TestDrillWindows::startWithNoRowTicked()
{
    QFETCH(Twin, twin);

    Drill drill(twin);
    QVERIFY(drill.shown());
    // Read before the first Start, since the panel's text is cleared once a kana is on display.
    const QString designCaption = drill.panel()->text();
    // A kana on display, hinted at, with a wrong answer counted.
    drill.click(drill.start());
    BoxAnswerer answerer([] { return QString(); }, [] { return true; });
    drill.click(drill.hint());
    drill.click(drill.answerButton((drill.state().TargetIdx() + 1) % 46));
    // All boxes are ticked at this point, so one click on each leaves the pool empty.
    for (int r = 0; r < 11; ++r)
        drill.click(drill.rowBox(r));
    QCOMPARE(drill.state().PoolCount(), 0);

    drill.click(drill.start());
    QCOMPARE(drill.counter("Wrong")->text(), QStringLiteral("Wrong: 0"));
    QCOMPARE(drill.counter("Hint")->text(), QStringLiteral("Hint: 0"));
    QCOMPARE(drill.counter("Right")->text(), QStringLiteral("Right: 0"));
    // The clock runs even though there is no kana to answer: Start zeroes the counters and starts
    // the timer before or regardless of the draw.
    QVERIFY(drill.tempo()->isActive());
    QVERIFY(drill.picture()->picture().isNull());
    QCOMPARE(drill.picture()->accessibleName(), QStringLiteral("blank"));
    QCOMPARE(drill.panel()->text(), TSimpleDrillFrm::noRowPrompt());
    QCOMPARE(drill.panel()->accessibleName(), TSimpleDrillFrm::noRowPrompt());
    QVERIFY(TSimpleDrillFrm::noRowPrompt().contains(QLatin1String("tick a row")));
    QVERIFY(!drill.hint()->isEnabled());
    QCOMPARE(drill.redButtons(), QList<int>{});

    // The prompt fits its panel.
    const QFontMetrics metrics(drill.panel()->font());
    const QRect room = drill.panel()->contentsRect();
    // Lays the text out with word wrap in the panel's inner rectangle. A prompt that is too long
    // takes more lines, and its height then exceeds the room.
    QVERIFY(metrics.boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, drill.panel()->text()).height()
            <= room.height());

    // Ticking a row and starting again brings a kana back.
    drill.click(drill.rowBox(4));
    drill.click(drill.start());
    QVERIFY(!drill.picture()->picture().isNull());
    // Shows that the prompt was taken away again. The check after it makes sure that the panel had
    // a text to begin with, so that an empty one means something.
    QVERIFY(drill.panel()->text().isEmpty());
    QVERIFY(!designCaption.isEmpty());
    QVERIFY(drill.hint()->isEnabled());
    // Row 4 is the only one ticked, so any draw has to come from it.
    QCOMPARE(KanaEntries[drill.state().TargetIdx()].row, 4);
}

void TestDrillWindows::twinsKeepSeparateState()
{
    DrillState &hira = SimpleHiraModeState();
    DrillState &kata = SimpleKataModeState();
    QVERIFY(&hira != &kata);
    // Compares addresses and not contents: each state must refer to its own table, even if both
    // should hold the same romaji.
    QCOMPARE(&hira.answers(), &HiraRomaji);
    QCOMPARE(&kata.answers(), &KataRomaji);
    // The same instance every time: it outlives the windows.
    QCOMPARE(&SimpleHiraModeState(), &hira);

    KanaRowSet waRow;
    waRow.set(9);
    kata.BuildPool(waRow);
    kata.reset();
    QVERIFY(kata.NextKana());
    // An answer that matches no entry, so it is wrong whichever of wa and wo was drawn.
    kata.answer(u"zz");
    const int kataTarget = kata.TargetIdx();

    KanaRowSet nRow;
    nRow.set(10);
    // The pool holds a single entry, so the draw can only be "n", and the answer below is right
    // without knowing the seed.
    hira.BuildPool(nRow);
    hira.reset();
    QVERIFY(hira.NextKana());
    hira.answer(u"n");
    hira.answer(u"zz");
    hira.answer(u"zz");

    // The hiragana state was built, reset, drawn and answered after the katakana one. Anything
    // shared between them would show here as a changed pool, target or count.
    QCOMPARE(kata.AnswerPool(), QStringList({"wa", "wo"}));
    QCOMPARE(kata.TargetIdx(), kataTarget);
    QCOMPARE(kata.RightCount(), 0);
    QCOMPARE(kata.WrongCount(), 1);
    QCOMPARE(hira.RightCount(), 1);
    QCOMPARE(hira.WrongCount(), 2);
}

void TestDrillWindows::listeningIsTheHint_data()
{
    QTest::addColumn<Twin>("twin");
    // Steps: a click on the picture, its key, the hint button, a wrong and
    // a right answer; the sound going (mute) and coming back (sound).
    QTest::addColumn<QString>("steps");
    QTest::addColumn<int>("hints");
    for (Twin twin : Twins) {
        // Adds one case: a name for the report, the steps separated by spaces, and the number of
        // hints they must cost.
        const auto row = [twin](const char *name, const char *steps, int hints) {
            QTest::addRow("%s, %s", twinName(twin), name) << twin << QString::fromLatin1(steps) << hints;
        };
        row("a click", "click", 1);
        row("the key", "key", 1);
        row("twice", "click key", 1);
        row("then the hint button", "click hint", 1);
        row("after the hint button", "hint key", 1);
        row("after a wrong answer", "wrong click", 1);
        row("before and after a wrong answer", "click wrong key", 1);
        row("each of two kana", "click right click", 2);
        row("the next kana only", "right key", 1);
        // Nothing heard costs nothing.
        row("with no sound", "mute click key", 0);
        row("once the sound is back", "mute click sound key", 1);
    }
}

void TestDrillWindows::listeningIsTheHint()
{
    QFETCH(Twin, twin);
    QFETCH(QString, steps);
    QFETCH(int, hints);
    FakeVoice voice;
    Drill drill(twin, true, voice);
    QVERIFY(drill.shown());
    drill.click(drill.start());
    BoxAnswerer answerer([] { return QString(); }, [] { return true; });

    QStringList heard;
    for (const QString &step : steps.split(u' ')) {
        // Read afresh for each step, as a right answer changes the kana. The expected clip is that
        // of the kana on display when the picture is clicked or the key pressed.
        const int shown = drill.state().TargetIdx();
        if (step == u"click" || step == u"key") {
            if (step == u"click")
                QTest::mouseClick(drill.picture(), Qt::LeftButton);
            else
                QTest::keyClick(drill.window(), Qt::Key_F3);
            // Each hearing is expected in the list, repeats included. Hearing the same kana again
            // plays the clip again but costs no second hint: "click key" gives two clips and one
            // hint.
            if (voice.player.available)
                heard.append(kanaClip(shown));
        } else if (step == u"mute" || step == u"sound") {
            voice.player.available = step == u"sound";
        } else if (step == u"hint") {
            drill.click(drill.hint());
        } else if (step == u"wrong") {
            drill.click(drill.answerButton((shown + 1) % KanaCount));
        } else {
            // Any other word is taken as a right answer; the table uses "right".
            drill.clickTarget();
        }
    }
    QCOMPARE(voice.player.played, heard);
    QCOMPARE(drill.counter("Hint")->text(), QStringLiteral("Hint: %1").arg(hints));
    // Adds up the times of each entry instead of counting entries, since a kana that is drawn and
    // hinted twice can stand in the record once with times at 2.
    int hinted = 0;
    for (const DrillRecord::Hinted &kana : drill.state().record().hinted())
        hinted += kana.times;
    QCOMPARE(hinted, hints);
}

void TestDrillWindows::nothingToHearBeforeStart_data()
{
    addTwinRows();
}

void TestDrillWindows::nothingToHearBeforeStart()
{
    QFETCH(Twin, twin);
    FakeVoice voice;
    Drill drill(twin, true, voice);
    QVERIFY(drill.shown());
    QSignalSpy refused(drill.window(), &TSimpleDrillFrm::keyRefused);

    // No kana on display: the key is refused as the hint's is, the click
    // says nothing, and nothing counts.
    QTest::mouseClick(drill.picture(), Qt::LeftButton);
    QTest::keyClick(drill.window(), Qt::Key_F3);
    // One refusal for two actions: it comes from the key, while the click on the empty picture
    // passes in silence.
    QCOMPARE(refused.size(), 1);
    QVERIFY(voice.player.played.isEmpty());
    QCOMPARE(drill.counter("Hint")->text(), QStringLiteral("Hint: 0"));
}

void TestDrillWindows::eachKanaIsSaidWhenAnsweredRight_data()
{
    QTest::addColumn<Twin>("twin");
    QTest::addColumn<bool>("eachKana");
    for (Twin twin : Twins) {
        QTest::addRow("%s, say each kana on", twinName(twin)) << twin << true;
        QTest::addRow("%s, off", twinName(twin)) << twin << false;
    }
}

void TestDrillWindows::eachKanaIsSaidWhenAnsweredRight()
{
    QFETCH(Twin, twin);
    QFETCH(bool, eachKana);
    FakeVoice voice;
    // This setting lives outside the window and cleanup() does not touch it. The "off" row comes
    // after the "on" row for each twin, so the setting ends up off, as toolTipsTellOfTyping()
    // expects when it looks for "say each kana is off". Keep that order when adding rows.
    SayEachKana::run().set(eachKana);
    Drill drill(twin, true, voice);
    QVERIFY(drill.shown());
    drill.click(drill.start());

    // Wrong answers say nothing; each right one says the kana answered, and
    // hearing it gives no hint away: it is no longer on display.
    QStringList said;
    for (int k = 0; k < 3; ++k) {
        // Remembered before the answer, because afterwards the target is already the next kana and
        // the clip would be compared with the wrong one.
        const int shown = drill.state().TargetIdx();
        drill.click(drill.answerButton((shown + 1) % KanaCount));
        QCOMPARE(voice.player.played, said);
        drill.clickTarget();
        if (eachKana)
            said.append(kanaClip(shown));
        QCOMPARE(voice.player.played, said);
    }
    QCOMPARE(drill.counter("Hint")->text(), QStringLiteral("Hint: 0"));
}

void TestDrillWindows::toolTipsTellOfTyping_data()
{
    addTwinRows();
}

void TestDrillWindows::toolTipsTellOfTyping()
{
    QFETCH(Twin, twin);
    FakeVoice voice;
    Drill drill(twin, true, voice);
    QVERIFY(drill.shown());
    // Sends the help event straight to the widget, so no time is spent waiting for the pointer to
    // rest. A null string means that no tip came up.
    const auto toolTipAt = [&](QWidget *widget) {
        QToolTip::hideText();
        QHelpEvent help(QEvent::ToolTip, widget->rect().center(), widget->mapToGlobal(widget->rect().center()));
        QApplication::sendEvent(widget, &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    // Every answer button, those of an unticked row too.
    const QString typing = QStringLiteral("Type the romaji, or click its button");
    drill.click(drill.rowBox(2));
    // Row 2 holds indexes 10 to 14, so button 12 ("su") is one of those just switched off. It
    // makes sure that the loop below really covers disabled buttons.
    QVERIFY(!drill.answerButton(12)->isEnabled());
    for (int i = 0; i < KanaCount; ++i)
        QCOMPARE(toolTipAt(drill.answerButton(i)), typing);
    const QString picture = toolTipAt(drill.picture());
    QVERIFY2(picture.startsWith(QStringLiteral("Click or press F3 to hear it (F4: say each kana is off)")),
             qPrintable(picture));
    QVERIFY(picture.contains(QStringLiteral("counts as the hint")));
    QVERIFY(picture.contains(typing));

    // The hint button is disabled until Start, and tells its keys all the
    // same when the pointer rests on it, as a user's pointer comes.
    QToolTip::hideText();
    // A tip may stay up for a moment after hideText(). Without this wait the check further down
    // could take the picture's old tip for the hint button's.
    QTRY_VERIFY(!QToolTip::isVisible());
    QVERIFY(!drill.hint()->isEnabled());
    drill.window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(drill.window()));
    // Two moves, so that the second is a real change of position over the button and starts the
    // wait for the tip even if the pointer was there already. This goes through the window, the
    // way a disabled button's tip is reached in use.
    QTest::mouseMove(drill.window(), drill.hint()->geometry().center() + QPoint(3, 0));
    QTest::mouseMove(drill.window(), drill.hint()->geometry().center());
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("Key: ? or F1"));
    QToolTip::hideText();
}

// Supplies main() with a QApplication, which the widgets need. The include after it brings in the
// meta-object code for BoxAnswerer and TestDrillWindows, whose Q_OBJECT classes are declared in
// this source and not in a header.
QTEST_MAIN(TestDrillWindows)
#include "tst_drillwindows.moc"
