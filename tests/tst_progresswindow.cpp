// SPDX-License-Identifier: GPL-3.0-or-later
#include "StoreFixture.h"
#include "app/MainUnit.h"
#include "kana/GenLibsUnt.h"
#include "pictures/Colours.h"
#include "progress/HistoryChart.h"
#include "progress/ProgressFigures.h"
#include "progress/ProgressFrm.h"
#include "progress/RecallCell.h"
#include "progress/RecallGrid.h"
#include "sqlstore/SqlProgressStore.h"
#include "store/ProgressKeeper.h"
#include "ui/Look.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QMenu>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>
#include <QTimer>

using namespace StoreFixture;

// Exercises the Progress window against a real SQLite file and checks what it displays, asks and
// emits against figures worked out by hand or by replaying the memory model. Before a test, init
// makes a fresh folder, store and clock; keeper() wires them into a ProgressKeeper through
// callbacks, keepAll() fills it, and the window is then built over it. Tests that move m_now do so
// before building the window, because they read its labels straight away. AnsweredProgressFrm
// replaces the dialogs, so no test waits for a person. The metatype lets DrillScript travel in
// data columns and spied signals.
Q_DECLARE_METATYPE(DrillScript)

namespace {

// The window with its questions answered by the test: each question is
// counted and answered as the test says, each message kept.
class AnsweredProgressFrm : public TProgressFrm
{
public:
    using TProgressFrm::TProgressFrm;

    // Read at the moment a question is put, so a test can set it at any time before the click or
    // call that leads to one. Yes is the default.
    bool answer = true;
    int asked = 0;
    QStringList told;

protected:
    bool confirm(const QString &, const QString &) override
    {
        // Counted whether the reply is yes or no, so a test can tell a refused question from one
        // never put.
        ++asked;
        return answer;
    }
    // No file dialog opens here; the tests for import and export pass a path straight to
    // importFrom and exportTo.
    QString chooseFile(bool) override { return {}; }
    void tell(const QString &message) override { told.append(message); }
};

// Builds one answer by position, so the values must stay in the order of KeptAnswer's fields. With
// no text given, the kana's own romaji is filled in, even when right is false; a test that cares
// what a kana was mistaken for must pass the text itself.
KeptAnswer answerOf(DrillScript script, int kana, bool right, qint64 atMs, const QString &given = {},
                    int responseMs = 2000)
{
    return {atMs, script, kana, given.isEmpty() ? romajiText(HiraRomaji, kana) : given, right, false, true, responseMs};
}

// Works out the expected memory state without the store: each answer is graded and folded into the
// state left by the one before. The list must therefore run from oldest to newest. An empty list
// gives a default state, which cellsShowRecall never asks for, as it returns early for an unseen
// kana.
MemoryState replay(const QList<KeptAnswer> &answers)
{
    MemoryState m;
    for (const KeptAnswer &a : answers)
        m = MemoryModel::answered(m, a.atMs, MemoryModel::grade(a.right, a.hinted, std::chrono::milliseconds(a.responseMs)));
    return m;
}

} // namespace

// The Progress window over a database of known answers in a folder of each
// test's own, on a clock the test sets.
class TestProgressWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test finds these slots by name: initTestCase runs once before the rest, init and cleanup
    // run around every test and again around every data row, and a slot ending in _data fills the
    // table for the test of the same name.
    void initTestCase();
    void init();
    void cleanup();
    void emptyStateStoresNothing();
    void keepingWithoutTheDatabasePartIsSaid();
    void cellsShowRecall_data();
    void cellsShowRecall();
    void cellTellsAllThatIsKnown();
    void dueNowAndNextDueAgree_data();
    void dueNowAndNextDueAgree();
    void arrowsMoveOverTheGrid_data();
    void arrowsMoveOverTheGrid();
    void historyDrawsEachDay();
    void streak_data();
    void streak();
    void aStreakIsReadBackToItsStart();
    void historyCountsTheLearnersDays();
    void forgetAsksFirst_data();
    void forgetAsksFirst();
    void refusesAnImportThatIsNoProgress_data();
    void refusesAnImportThatIsNoProgress();
    void importsAfterAskingOnce();
    void drillsTheDueAndTheWeakest();
    void newPaletteRestylesTheSameWidgets();
    void opensFromTheMainWindow();

private:
    // A keeper over the test's folder, the store loaded on demand.
    std::unique_ptr<ProgressKeeper> keeper();
    // Turns keeping on, records the answers in list order and checks the total. The keeper must
    // hold no answers beforehand, or the count will not match.
    void keepAll(ProgressKeeper &keeper, const QList<KeptAnswer> &answers);

    // Owns the folder on disk: when init assigns a new one, the former folder is removed with its
    // contents.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_file;
    // The keeper reads this through a callback each time it wants the time, so changing it moves
    // the clock of a keeper that already exists.
    qint64 m_now = 0;
    // Counts how often the keeper asked for its store, so a test can show that the database part
    // was never needed.
    int m_loads = 0;
    // Stays owned by the fixture while the keeper's loader hands out a bare pointer, so a keeper
    // must not outlive its test: the next init replaces the store.
    std::unique_ptr<SqlProgressStore> m_store;
    QPalette m_palette;
};

void TestProgressWindow::initTestCase()
{
    // The main window's keeper looks in a data folder of the tests' own.
    QStandardPaths::setTestModeEnabled(true);
    // A progress file left in the tests' data folder would be found by the main window's keeper.
    // Failing here stops the whole run, since Qt Test skips the tests when initTestCase fails.
    QVERIFY(!QFileInfo::exists(ProgressKeeper::defaultFile()));
}

void TestProgressWindow::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // The data subfolder is not created here. That is why an empty m_dir later proves that neither
    // the file nor its folder was made.
    m_file = m_dir->filePath(QStringLiteral("data/progress.sqlite"));
    m_now = morning();
    m_loads = 0;
    m_store = std::make_unique<SqlProgressStore>();
    m_palette = QApplication::palette();
}

void TestProgressWindow::cleanup()
{
    // The palette belongs to the whole application, so a dark one set by a test would carry over
    // into the next. Qt Test calls this after a failed test too.
    QApplication::setPalette(m_palette);
}

std::unique_ptr<ProgressKeeper> TestProgressWindow::keeper()
{
    return std::make_unique<ProgressKeeper>(
        [this]() -> ProgressStore * {
            // Runs when the keeper asks for its store, not when the keeper is made, so the count
            // stays at 0 until something needs the database.
            ++m_loads;
            return m_store.get();
        },
        m_file, [this] { return m_now; });
}

void TestProgressWindow::keepAll(ProgressKeeper &keeper, const QList<KeptAnswer> &answers)
{
    // Answers can be recorded only once keeping is on. A failed check in this helper returns from
    // the helper alone: the test is marked as failed, but the calling function goes on.
    QVERIFY(keeper.keep());
    for (const KeptAnswer &a : answers)
        keeper.record(a);
    QCOMPARE(keeper.answerCount(), int(answers.size()));
}

void TestProgressWindow::emptyStateStoresNothing()
{
    auto k = keeper();
    AnsweredProgressFrm window(*k);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.showsEmptyState());
    // The due-first choice is the session's while nothing is kept.
    window.findChild<QCheckBox *>(QStringLiteral("DueFirst"))->click();
    QVERIFY(k->dueFirst());
    QVERIFY(!window.findChild<QPushButton *>(QStringLiteral("Forget"))->isVisible());
    QVERIFY(!window.findChild<QPushButton *>(QStringLiteral("Export"))->isEnabled());
    // Building and showing the window and ticking the box must all have happened without asking
    // for the store once.
    QCOMPARE(m_loads, 0);
    QVERIFY(QDir(m_dir->path()).isEmpty());

    auto *keep = window.findChild<QPushButton *>(QStringLiteral("Keep"));
    QVERIFY(keep && keep->isVisible());
    // The click is handled before the call returns, so the file and the changed window are checked
    // at once, without waiting.
    keep->click();
    QVERIFY(QFileInfo::exists(m_file));
    QVERIFY(!window.showsEmptyState());
    QVERIFY(window.findChild<QPushButton *>(QStringLiteral("Forget"))->isVisible());
    // Every cell of both grids is named for a screen reader, none alike.
    for (DrillScript script : {DrillScript::Hiragana, DrillScript::Katakana}) {
        // A set drops duplicates, so two cells with the same name would leave it smaller than
        // KanaCount. It is fresh for each script because the names carry no script and recur in
        // the other grid.
        QSet<QString> names;
        for (int kana = 0; kana < KanaCount; ++kana) {
            RecallCell *cell = window.grid(script)->cell(kana);
            QCOMPARE(cell->figure(), QStringLiteral("new"));
            QCOMPARE(cell->accessibleName(), romajiText(HiraRomaji, kana) + QStringLiteral(", new"));
            QVERIFY(!cell->accessibleDescription().isEmpty());
            names.insert(cell->accessibleName());
        }
        QCOMPARE(names.size(), KanaCount);
    }
}

void TestProgressWindow::keepingWithoutTheDatabasePartIsSaid()
{
    // A loader that returns null plays the part of a missing database driver. The fixture's own
    // keeper() cannot be used, as it always hands out a store.
    ProgressKeeper keeper([]() -> ProgressStore * { return nullptr; }, m_file, [this] { return m_now; });
    AnsweredProgressFrm window(keeper);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.findChild<QPushButton *>(QStringLiteral("Keep"))->click();
    // The message arrives from the event loop rather than within the click, so the comparison is
    // retried until it does.
    QTRY_COMPARE(window.told, QStringList{ProgressKeeper::message({StoreStatus::NoDriver, {}})});
    QVERIFY(window.showsEmptyState());
    QVERIFY(QDir(m_dir->path()).isEmpty());
    // Said once, however often the learner asks.
    window.findChild<QPushButton *>(QStringLiteral("Keep"))->click();
    // A message would come on the next turn of the event loop.
    QCoreApplication::processEvents();
    QCOMPARE(window.told.size(), 1);
}

void TestProgressWindow::cellsShowRecall_data()
{
    QTest::addColumn<DrillScript>("script");
    QTest::addColumn<int>("kana");
    QTest::addColumn<QList<KeptAnswer>>("answers");

    // Taken from morning() and not from m_now, because Qt Test runs a data function before the
    // init of its rows. init then sets the clock to morning() as well, so the ages below hold.
    const qint64 t = morning();
    QTest::newRow("never answered") << DrillScript::Hiragana << 5 << QList<KeptAnswer>{};
    QTest::newRow("right three days ago")
        << DrillScript::Hiragana << 0 << QList<KeptAnswer>{answerOf(DrillScript::Hiragana, 0, true, t - 3 * DayMs)};
    QTest::newRow("wrong a month ago")
        << DrillScript::Katakana << 44 << QList<KeptAnswer>{answerOf(DrillScript::Katakana, 44, false, t - 30 * DayMs)};
    QTest::newRow("wrong, then right twice over a week")
        << DrillScript::Katakana << 12
        << QList<KeptAnswer>{answerOf(DrillScript::Katakana, 12, false, t - 9 * DayMs),
                             answerOf(DrillScript::Katakana, 12, true, t - 6 * DayMs),
                             answerOf(DrillScript::Katakana, 12, true, t - 2 * DayMs)};
}

void TestProgressWindow::cellsShowRecall()
{
    QFETCH(DrillScript, script);
    QFETCH(int, kana);
    QFETCH(QList<KeptAnswer>, answers);
    auto k = keeper();
    // The same kana answered in the other script must not count.
    const DrillScript other = script == DrillScript::Hiragana ? DrillScript::Katakana : DrillScript::Hiragana;
    // The answer in the other script is a miss one day old. It is newer than all the rows'
    // answers, so the list stays in time order, and if scripts were mixed it would pull the recall
    // down or make the unanswered kana look seen.
    keepAll(*k, answers + QList<KeptAnswer>{answerOf(other, kana, false, m_now - DayMs)});

    TProgressFrm window(*k);
    RecallCell *cell = window.grid(script)->cell(kana);
    // Wo (44) is said "wo", as in the drills.
    const QString romaji = romajiText(HiraRomaji, kana);
    if (answers.isEmpty()) {
        QVERIFY(!cell->isSeen());
        QCOMPARE(cell->figure(), QStringLiteral("new"));
        QCOMPARE(cell->accessibleName(), romaji + QStringLiteral(", new"));
        QCOMPARE(cell->fill(), RecallCell::newColour());
        return;
    }
    // Only the answers of the script under test are replayed, so the expected recall leaves out
    // the extra miss recorded above.
    const double recall = MemoryModel::retrievability(replay(answers), m_now);
    QVERIFY(cell->isSeen());
    // Recall is a floating-point result that may be reached by another path through the store, so
    // it is compared within a tiny margin; the percentage below is compared as exact text.
    QVERIFY(qAbs(cell->recall() - recall) < 1e-9);
    const QString percent = QStringLiteral("%1 %").arg(std::lround(recall * 100));
    QCOMPARE(cell->figure(), percent);
    QCOMPARE(cell->accessibleName(), romaji + QStringLiteral(", ") + percent);
    QCOMPARE(cell->fill(), RecallCell::recallColour(recall));
    // Lower recall, redder card: the colour agrees with the figure.
    QVERIFY(RecallCell::recallColour(0.2).hueF() < RecallCell::recallColour(0.9).hueF());
}

void TestProgressWindow::cellTellsAllThatIsKnown()
{
    auto k = keeper();
    const DrillScript kata = DrillScript::Katakana;
    // The figures expected below come from these four: 1 right of 4 is 25 %, the times add up to
    // 8800 ms, which makes 2.2 s on average, and the shortest is 1200 ms. "ri" was given twice and
    // "a" once, so "ri" is named first and only once.
    keepAll(*k, {answerOf(kata, 1, false, m_now - 4 * DayMs, QStringLiteral("ri"), 3000),
                 answerOf(kata, 1, false, m_now - 3 * DayMs, QStringLiteral("a"), 2500),
                 answerOf(kata, 1, false, m_now - 2 * DayMs, QStringLiteral("ri"), 2100),
                 answerOf(kata, 1, true, m_now - 60000, {}, 1200)});
    AnsweredProgressFrm window(*k);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    RecallCell *cell = window.grid(kata)->cell(1);
    const QString tip = cell->toolTip();
    for (QStringView line : {u"イ (i)", u"Answers: 4, right: 1 (25 %)", u"Time: 2.2 s on average, 1.2 s at best",
                             u"Last seen: today", u"Next due: tomorrow", u"Taken for: ri, a"})
        QVERIFY2(tip.contains(line), qPrintable(tip));
    QCOMPARE(cell->accessibleDescription(), tip);

    // Focus and the mouse both show it beside the grids.
    auto *details = window.findChild<QLabel *>(QStringLiteral("Details"));
    // Showing details on focus depends on the cell really receiving it, which is why the window
    // was shown and exposed first. The label is then polled until the text arrives.
    cell->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(details->text().contains(tip));
    RecallCell *other = window.grid(DrillScript::Hiragana)->cell(7);
    // The keyboard focus stays on the katakana cell while the mouse goes to a hiragana one, so the
    // pointer must win over the focus. That kana has no answers, which also covers the text for an
    // unanswered cell.
    QTest::mouseMove(other);
    QTRY_VERIFY(details->text().contains(other->toolTip()));
    QVERIFY(other->toolTip().contains(QStringLiteral("Not answered yet.")));
}

// The count of kana due over a grid and a cell's "Next due" follow one
// rule: a kana first missed at 10:00 is due from 4:00 the next morning,
// not while its recall has fallen below 90 % a few hours later.
void TestProgressWindow::dueNowAndNextDueAgree_data()
{
    QTest::addColumn<int>("daysLater");
    QTest::addColumn<QTime>("now");
    QTest::addColumn<QString>("nextDue");

    QTest::newRow("five and a half hours later") << 0 << QTime(15, 30) << "Next due: tomorrow";
    // By the calendar this is already 11 February, but the learner's day of the 10th lasts until
    // 4:00, so the kana is still due "tomorrow". One minute later, in the next row, it is due.
    QTest::newRow("3:59 the next night") << 1 << QTime(3, 59) << "Next due: tomorrow";
    QTest::newRow("4:00 the next morning") << 1 << QTime(4, 0) << "Next due: now";
}

void TestProgressWindow::dueNowAndNextDueAgree()
{
    QFETCH(int, daysLater);
    QFETCH(QTime, now);
    QFETCH(QString, nextDue);
    const QDate day(2026, 2, 10);
    auto k = keeper();
    keepAll(*k, {answerOf(DrillScript::Hiragana, 2, false, QDateTime(day, QTime(10, 0)).toMSecsSinceEpoch())});
    // The clock moves after the answer is kept and before the window is built, so the tip and the
    // summary are both worked out at the later time.
    m_now = QDateTime(day.addDays(daysLater), now).toMSecsSinceEpoch();
    TProgressFrm window(*k);
    const QString tip = window.grid(DrillScript::Hiragana)->cell(2)->toolTip();
    QVERIFY2(tip.contains(nextDue), qPrintable(tip));
    // The expected count and button state are derived from the tip's text, so a row cannot ask for
    // a tip and a count that disagree. With one kana answered, the count is 1 or 0.
    const bool due = nextDue.endsWith(QLatin1String("now"));
    const QString summary = window.findChild<QLabel *>(QStringLiteral("HiraganaSummary"))->text();
    QVERIFY2(summary.contains(due ? QStringLiteral("1 due now") : QStringLiteral("0 due now")), qPrintable(summary));
    QCOMPARE(window.findChild<QPushButton *>(QStringLiteral("DrillDueHiragana"))->isEnabled(), due);
}

void TestProgressWindow::arrowsMoveOverTheGrid_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");

    // Cells are numbered in gojuon order, five to a full row. The ya row has only three, 35 to 37,
    // and they stand in the a, u and o columns. So down from mu (32) lands on yu (36), while mi
    // (31), midway between ya and yu, goes to ya (35).
    QTest::newRow("right to the next kana") << 0 << int(Qt::Key_Right) << 1;
    QTest::newRow("right across a row's end") << 4 << int(Qt::Key_Right) << 5;
    QTest::newRow("left at the first stays") << 0 << int(Qt::Key_Left) << 0;
    QTest::newRow("down the a column") << 0 << int(Qt::Key_Down) << 5;
    QTest::newRow("down from ma's mu to yu") << 32 << int(Qt::Key_Down) << 36;
    QTest::newRow("down from mi to the nearest of ya's") << 31 << int(Qt::Key_Down) << 35;
    QTest::newRow("up from yu to mu") << 36 << int(Qt::Key_Up) << 32;
    QTest::newRow("down from wo to n") << 44 << int(Qt::Key_Down) << 45;
    QTest::newRow("down at n stays") << 45 << int(Qt::Key_Down) << 45;
    QTest::newRow("end") << 3 << int(Qt::Key_End) << 45;
}

void TestProgressWindow::arrowsMoveOverTheGrid()
{
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);
    auto k = keeper();
    QVERIFY(k->keep());
    TProgressFrm window(*k);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    RecallGrid *grid = window.grid(DrillScript::Hiragana);
    grid->cell(from)->setFocus(Qt::TabFocusReason);
    // The key press goes to this cell, so the test waits until it holds the focus. In the rows
    // where from and to are equal, the focus has to stay put.
    QTRY_VERIFY(grid->cell(from)->hasFocus());
    QTest::keyClick(grid->cell(from), Qt::Key(key));
    QTRY_VERIFY(grid->cell(to)->hasFocus());
    // Tab leaves the grid at once, and comes back to the same cell.
    QTest::keyClick(grid->cell(to), Qt::Key_Tab);
    QVERIFY(!grid->isAncestorOf(QApplication::focusWidget()));
    // Sent to whichever widget Tab reached. The grid has to remember its current cell: returning
    // to the first or last one would fail the check below.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), grid->cell(to));
}

void TestProgressWindow::historyDrawsEachDay()
{
    auto k = keeper();
    // Noon of each day, local time, so that the day is the same anywhere.
    const qint64 today = LearnerDays::local().dayOf(m_now);
    const auto noon = [&](qint64 day) {
        return QDateTime(QDate(1970, 1, 1).addDays(day), QTime(12, 0)).toMSecsSinceEpoch();
    };
    QList<KeptAnswer> answers;
    // Adds count answers on day d, one second apart from noon, the first of them right and the
    // remainder wrong. The kana wrap around at KanaCount, so any count gives valid kana.
    const auto day = [&](qint64 d, int count, int right) {
        for (int n = 0; n < count; ++n)
            answers.append(answerOf(DrillScript::Hiragana, n % KanaCount, n < right, noon(d) + n * 1000));
    };
    // One o'clock, an hour after today's first answer, so none of today's answers lies in the
    // future.
    m_now = noon(today) + 3600 * 1000;
    day(today, 10, 5);
    day(today - 1, 20, 20);
    day(today - 29, 4, 1);
    day(today - 30, 40, 40); // before the chart: never drawn, and it sets no scale
    keepAll(*k, answers);

    TProgressFrm window(*k);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    HistoryChart *chart = window.history();
    QCOMPARE(chart->days().size(), ProgressFigures::HistoryDays);
    // Bar 29 is today and bar 0 is 29 days ago, so bar 28 is yesterday, with 20 answers. It sets
    // the scale: today's 10 reach half its height and the first day's 4 a fifth. Had the 40 of the
    // day before counted, these ratios to each other would still hold, but the totals below would
    // not.
    const QRectF busiest = chart->bar(28);
    QVERIFY(busiest.height() > 0);
    QCOMPARE(chart->bar(29).height(), busiest.height() / 2);
    QCOMPARE(chart->bar(0).height(), busiest.height() / 5);
    QCOMPARE(chart->bar(0).bottom(), busiest.bottom());
    QVERIFY(chart->bar(1).isNull());
    QVERIFY(chart->bar(0).left() < chart->bar(28).left());
    // The share right: all on the busiest day, half today, a quarter the first.
    const double top = chart->accuracyPoint(28).y();
    const double bottom = busiest.bottom();
    QCOMPARE(chart->accuracyPoint(29).y(), (top + bottom) / 2);
    // Window coordinates grow downwards, so a quarter right lies three quarters of the way from
    // the top line to the bottom.
    QCOMPARE(chart->accuracyPoint(0).y(), top + (bottom - top) * 3 / 4);
    QVERIFY(chart->accuracyPoint(1).isNull());

    const QString summary = window.findChild<QLabel *>(QStringLiteral("HistorySummary"))->text();
    // 10 + 20 + 4 answers make 34, of which 5 + 20 + 1 = 26 were right: 76.5 %, shown as 76. The
    // 40 answers from before the chart are left out.
    QVERIFY2(summary.contains(QStringLiteral("34 answers, 76 % right")), qPrintable(summary));
    QVERIFY2(summary.contains(QStringLiteral("Days practised in a row: 2.")), qPrintable(summary));
}

void TestProgressWindow::streak_data()
{
    QTest::addColumn<QList<qint64>>("practised"); // days before today
    QTest::addColumn<int>("streak");

    QTest::newRow("never") << QList<qint64>{} << 0;
    QTest::newRow("today alone") << QList<qint64>{0} << 1;
    QTest::newRow("up to yesterday, today not yet") << QList<qint64>{1, 2, 3} << 3;
    QTest::newRow("a gap breaks it") << QList<qint64>{0, 1, 3, 4} << 2;
    QTest::newRow("ended the day before yesterday") << QList<qint64>{2, 3} << 0;
    // 45 days in a row exceed the chart's span, so a streak cut off at the chart's edge would fail
    // here.
    QTest::newRow("longer than the chart") << [] {
        QList<qint64> days;
        for (qint64 d = 0; d < 45; ++d)
            days.append(d);
        return days;
    }() << 45;
}

void TestProgressWindow::streak()
{
    QFETCH(QList<qint64>, practised);
    QFETCH(int, streak);
    const qint64 today = 20000;
    QList<DayTally> days;
    // The rows list the nearest day first, and prepending turns that into oldest first: {1, 2, 3}
    // becomes days 19997, 19998 and 19999. Each has 3 answers, 2 of them right.
    for (qint64 before : practised)
        days.prepend({today - before, 3, 2});
    days.append({today + 5, 0, 0}); // a day without answers counts for nothing
    QCOMPARE(ProgressFigures::streak(days, today), streak);
}

// A streak longer than the chart is read back to its first day, however
// many years it runs.
void TestProgressWindow::aStreakIsReadBackToItsStart()
{
    auto k = keeper();
    const LearnerDays calendar = LearnerDays::local();
    const qint64 today = calendar.dayOf(m_now);
    QList<KeptAnswer> answers;
    // Days 0 to 399 before today each get one answer, an hour after the learner's day begins. Day
    // 400 has none and day 401 has one, so stepping over the gap would give more than 400, and
    // stopping at the chart's edge far fewer.
    for (qint64 before = 0; before < 400; ++before)
        answers.append(answerOf(DrillScript::Hiragana, int(before % KanaCount), true, calendar.startOf(today - before) + 3600 * 1000));
    // A gap, and a day before it that is not part of the streak.
    answers.append(answerOf(DrillScript::Hiragana, 0, true, calendar.startOf(today - 401) + 3600 * 1000));
    keepAll(*k, answers);
    // Two hours into today, so that today's answer, one hour in, already lies in the past.
    m_now = calendar.startOf(today) + 7200 * 1000;

    TProgressFrm window(*k);
    const QString summary = window.findChild<QLabel *>(QStringLiteral("HistorySummary"))->text();
    QVERIFY2(summary.contains(QStringLiteral("Days practised in a row: 400.")), qPrintable(summary));
}

// The history's days are the learner's, in the zone given, across a change
// to summer time: an answer after midnight but before 4:00 counts for the
// evening before, and each day runs from 4:00 to 4:00 by the local clock,
// whatever its length.
void TestProgressWindow::historyCountsTheLearnersDays()
{
    auto k = keeper();
    const QTimeZone zone("Europe/Berlin");
    // The learner's day of 28 March lasts 23 hours here. Counting a fixed 24 hours from its start
    // would end it at 5:00 summer time and wrongly take in the answer given at 4:00 on the 29th.
    const LearnerDays calendar(zone);
    const auto at = [&](int day, int hour, int minute) {
        return QDateTime(QDate(2026, 3, day), QTime(hour, minute), zone).toMSecsSinceEpoch();
    };
    // Summer time begins on 29 March at 2:00.
    keepAll(*k, {answerOf(DrillScript::Hiragana, 1, true, at(28, 3, 59)), answerOf(DrillScript::Hiragana, 2, true, at(28, 23, 30)),
                 answerOf(DrillScript::Hiragana, 3, false, at(29, 1, 30)), answerOf(DrillScript::Hiragana, 4, true, at(29, 3, 30)),
                 answerOf(DrillScript::Hiragana, 5, true, at(29, 4, 0)), answerOf(DrillScript::Hiragana, 6, false, at(30, 3, 59)),
                 answerOf(DrillScript::Hiragana, 7, true, at(30, 4, 0))});
    const qint64 today = calendar.dayOf(at(30, 12, 0));
    QCOMPARE(LearnerDays::dateOf(today), QDate(2026, 3, 30));
    // The span includes today, hence the + 1: with today as its last day it holds exactly
    // HistoryDays days.
    const qint64 first = today - ProgressFigures::HistoryDays + 1;
    // The same calendar must supply the day numbers and the bounds, or answers near 4:00 would be
    // counted under the wrong day. The result has an entry for every day of the span, though only
    // four have answers.
    const QList<DayTally> days = ProgressFigures::lastDays(k->days(first, calendar.bounds(first, ProgressFigures::HistoryDays)), today);
    QCOMPARE(days.size(), ProgressFigures::HistoryDays);
    // Counts back from the last entry, which is today: tally(1) is yesterday.
    const auto tally = [&](int back) { return std::pair(days[days.size() - 1 - back].answers, days[days.size() - 1 - back].right); };
    QCOMPARE(tally(0), std::pair(1, 1)); // 30 March
    QCOMPARE(tally(1), std::pair(2, 1)); // 29 March, from 4:00 summer time
    QCOMPARE(tally(2), std::pair(3, 2)); // 28 March, to 4:00 summer time
    QCOMPARE(tally(3), std::pair(1, 1)); // 27 March: 3:59 on the 28th
    QCOMPARE(ProgressFigures::streak(days, today), 4);
}

void TestProgressWindow::forgetAsksFirst_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("forgets when told to") << true;
    QTest::newRow("keeps everything when not") << false;
}

void TestProgressWindow::forgetAsksFirst()
{
    QFETCH(bool, yes);
    auto k = keeper();
    keepAll(*k, {answer(1, m_now - DayMs), answer(2, m_now - 1000)});
    AnsweredProgressFrm window(*k);
    window.answer = yes;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.findChild<QPushButton *>(QStringLiteral("Forget"))->click();
    QCOMPARE(window.asked, 1);
    // Saying yes must remove the file itself and not merely empty it; saying no must leave both
    // the file and the two answers.
    QCOMPARE(QFileInfo::exists(m_file), !yes);
    QCOMPARE(window.showsEmptyState(), yes);
    QCOMPARE(k->answerCount(), yes ? 0 : 2);
    QVERIFY(window.told.isEmpty());
}

void TestProgressWindow::refusesAnImportThatIsNoProgress_data()
{
    QTest::addColumn<QByteArray>("contents"); // written to the file; none: another program's database
    QTest::addColumn<QString>("message");

    const QString notProgress = ProgressKeeper::message({StoreStatus::NotProgressFile, {}});
    QTest::newRow("a text file") << QByteArray("a i u e o\n") << notProgress;
    // Empty but not null, which is what sets this row apart from the next: the test writes an
    // empty file here, and makes a database only for a null array.
    QTest::newRow("an empty file") << QByteArray("") << notProgress;
    QTest::newRow("another program's database") << QByteArray() << notProgress;
}

void TestProgressWindow::refusesAnImportThatIsNoProgress()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, message);
    const QString file = m_dir->filePath(QStringLiteral("other.sqlite"));
    if (contents.isNull()) {
        QVERIFY(ask(file, QStringLiteral("CREATE TABLE notes (text)")).isNull());
        // Makes sure the table really reached the disk, as otherwise this row would only repeat
        // the empty file.
        QVERIFY(QFileInfo(file).size() > 0);
    } else {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The file is closed, and the text written out, when f goes out of scope at the end of
        // this branch, before the file is read back or imported.
        f.write(contents);
    }
    auto k = keeper();
    keepAll(*k, {answer(1, m_now - DayMs), answer(2, m_now - 1000)});
    const QList<KanaProgress> before = k->facts(DrillScript::Hiragana);
    // Qualified because the fetched column named contents hides the fixture's function of that
    // name.
    const QByteArray imported = StoreFixture::contents(file);

    AnsweredProgressFrm window(*k);
    window.importFrom(file);
    QCOMPARE(window.told, QStringList{message});
    // The file has to be turned down before the question about replacing the progress, so the
    // learner is never asked about an import that cannot work.
    QCOMPARE(window.asked, 0);
    QCOMPARE(k->answerCount(), 2);
    QCOMPARE(k->facts(DrillScript::Hiragana).size(), before.size());
    // The refused file must stay as it was, byte for byte: looking into it may not turn it into a
    // progress file.
    QCOMPARE(StoreFixture::contents(file), imported);
}

void TestProgressWindow::importsAfterAskingOnce()
{
    auto k = keeper();
    keepAll(*k, {answer(1, m_now - DayMs), answer(2, m_now - 2000), answer(3, m_now - 1000)});
    const QString copy = m_dir->filePath(QStringLiteral("copy.sqlite"));
    AnsweredProgressFrm window(*k);
    window.exportTo(copy);
    QCOMPARE(window.told.size(), 1);
    QVERIFY(window.told.constFirst().contains(QDir::toNativeSeparators(copy)));
    QVERIFY(window.findChild<QPushButton *>(QStringLiteral("Forget"))->isEnabled());

    window.answer = true;
    window.forgetProgress();
    QVERIFY(window.showsEmptyState());
    window.importFrom(copy);
    // One question came from forgetProgress and one from importFrom. The import is asked about
    // even though nothing is kept at that moment.
    QCOMPARE(window.asked, 2);
    // Still just the message from the export: a successful forget or import is shown by the window
    // itself, not announced.
    QCOMPARE(window.told.size(), 1);
    QVERIFY(!window.showsEmptyState());
    QCOMPARE(k->answerCount(), 3);
}

void TestProgressWindow::drillsTheDueAndTheWeakest()
{
    auto k = keeper();
    QList<KeptAnswer> answers;
    // Twelve kana last seen two months ago, one of them missed; six just now.
    for (int kana = 0; kana < 12; ++kana)
        answers.append(answerOf(DrillScript::Katakana, kana, kana != 7, m_now - 60 * DayMs));
    for (int kana = 20; kana < 26; ++kana)
        answers.append(answerOf(DrillScript::Katakana, kana, true, m_now - 60000));
    answers.append(answerOf(DrillScript::Hiragana, 3, true, m_now - 60000));
    keepAll(*k, answers);

    TProgressFrm window(*k);
    // Has to exist before the clicks, since a spy records only what is emitted after it was made.
    QSignalSpy drills(&window, &TProgressFrm::drillRequested);
    window.findChild<QPushButton *>(QStringLiteral("DrillDueKatakana"))->click();
    window.findChild<QPushButton *>(QStringLiteral("DrillWeakestKatakana"))->click();
    QCOMPARE(drills.size(), 2);
    QCOMPARE(drills[0][0].value<DrillScript>(), DrillScript::Katakana);
    QCOMPARE(drills[0][1].value<QList<int>>(), (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    QCOMPARE(drills[0][2].toString(), QStringLiteral("the katakana due now"));
    // The missed one is the weakest; the rest in gojuon order of equals.
    QCOMPARE(drills[1][1].value<QList<int>>(), (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    QCOMPARE(drills[1][2].toString(), QStringLiteral("the ten weakest katakana"));
    // Ten places go to kana 7 and to the first nine of the eleven equals, 0 to 6, 8 and 9, so 10
    // and 11 drop out. The list is then given in gojuon order, which is why 7 does not come first
    // in it.
    QVERIFY(window.weakestKana(DrillScript::Katakana).contains(7));
    QVERIFY(!window.weakestKana(DrillScript::Katakana).contains(10));

    // Nothing due in hiragana: its button offers nothing.
    QVERIFY(!window.findChild<QPushButton *>(QStringLiteral("DrillDueHiragana"))->isEnabled());
    // Only kana already answered can be among the weakest, so one answered kana gives a list of
    // one, not ten.
    QCOMPARE(window.weakestKana(DrillScript::Hiragana), QList<int>{3});
    const QString summary = window.findChild<QLabel *>(QStringLiteral("KatakanaSummary"))->text();
    // Seen are the 12 old kana and the 6 recent ones, 18 in all; only the 12 are due. The hiragana
    // answer does not count here.
    QVERIFY2(summary.contains(QStringLiteral("12 due now, 18 of 46 seen")), qPrintable(summary));
}

void TestProgressWindow::newPaletteRestylesTheSameWidgets()
{
    auto k = keeper();
    keepAll(*k, {answer(1, m_now - DayMs), answer(2, m_now - 1000)});
    TProgressFrm window(*k);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.grid(DrillScript::Hiragana)->cell(3)->setFocus(Qt::TabFocusReason);
    // A QPointer turns null when its widget is deleted, so a widget replaced by a new one at the
    // same address is still noticed.
    QList<QPointer<QWidget>> before;
    for (QWidget *w : window.findChildren<QWidget *>())
        before.append(w);
    const QColor lightField = window.history()->fieldColour();
    const QImage lightPaper = window.WallPaper();

    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x30, 0x30, 0x30));
    dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
    QApplication::setPalette(dark);
    // The palette change reaches the look and the window through events, so both are polled. The
    // chart's colours are read only after the wallpaper has changed.
    QTRY_COMPARE(Look::current(), Look::Kind::Dark);
    QTRY_VERIFY(window.WallPaper() != lightPaper);
    QVERIFY(window.history()->fieldColour().lightnessF() < lightField.lightnessF());
    QVERIFY(Colours::contrast(window.history()->textColour(), window.history()->fieldColour()) >= 4.5);
    QVERIFY(Colours::contrast(window.history()->barColour(), window.history()->fieldColour()) >= 3);
    QCOMPARE(window.findChild<QLabel *>(QStringLiteral("Details"))->palette().color(QPalette::WindowText),
             Look::captions().text);

    // Nothing was rebuilt: every widget is the one it was.
    QList<QWidget *> after = window.findChildren<QWidget *>();
    // Equal counts, together with every old widget still being found in the new list, mean that
    // none was added or removed.
    QCOMPARE(after.size(), before.size());
    for (const QPointer<QWidget> &w : before)
        QVERIFY(w && after.contains(w.data()));
    QVERIFY(window.grid(DrillScript::Hiragana)->cell(3)->hasFocus());
}

void TestProgressWindow::opensFromTheMainWindow()
{
    auto k = keeper();
    TSimpleForm::World world;
    // The world holds a bare pointer. k is declared before main and so is destroyed after it,
    // which keeps the pointer valid for as long as the main window exists.
    world.progress = k.get();
    TSimpleForm main(world);
    main.show();
    main.activateWindow();
    // A shortcut works only in the active window, so being exposed is not enough here.
    QVERIFY(QTest::qWaitForWindowActive(&main));
    QAction *item = main.PopTavole()->findChild<QAction *>(QStringLiteral("Progress"));
    QVERIFY(item);
    QCOMPARE(item->shortcut(), QKeySequence(TProgressFrm::OpenKey));
    QString opened;
    QWidget *owner = nullptr;
    ProgressKeeper *shown = nullptr;
    connect(&main, &TSimpleForm::windowLaunched, this, [&](QWidget *w) {
        opened = w->objectName();
        owner = w->parentWidget();
        if (auto *progress = qobject_cast<TProgressFrm *>(w))
            shown = &progress->keeper();
        // Closing waits for the event loop, so the code that emitted the signal can finish with
        // the window first. With w as the context, the call is dropped if the window is already
        // gone.
        QTimer::singleShot(0, w, &QWidget::close);
    });
    // Sends the key without modifiers, so OpenKey has to be a plain key for this to trigger the
    // shortcut. The results are compared right afterwards, so the window must be launched within
    // this call.
    QTest::keyClick(&main, TProgressFrm::OpenKey.key());
    QCOMPARE(opened, QStringLiteral("ProgressFrm"));
    QCOMPARE(owner, &main);
    QCOMPARE(shown, k.get());
}

// Supplies main() with a QApplication, which the widgets need. The .moc file is included because a
// class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestProgressWindow)
#include "tst_progresswindow.moc"
