// SPDX-License-Identifier: GPL-3.0-or-later
// Every window opens wholly on the screen's available area, at the scale the
// test runs under (ctest runs it at 1x, 1.5x and 2x of an 800 x 800 screen
// and of a 1024 x 768 one, and on a screen of 1920 x 1200): where it would leave the screen it moves
// in, a window whose content scrolls opens no larger than the screen and,
// where the screen has room for all of it, shows no scroll bar; and a
// drill's review stands where it covers the least of its drill.
#include "ProgramWindows.h"

#include "modes/DrillReviewFrm.h"

#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

namespace {

constexpr QSize LargeScreen{1920, 1200};

// Wholly inside where the window fits; against the top or left edge on an
// axis where it does not.
bool onScreen(const QRect &frame, const QRect &room)
{
    const bool across = frame.width() > room.width() ? frame.left() == room.left()
                                                     : frame.left() >= room.left() && frame.right() <= room.right();
    const bool down = frame.height() > room.height() ? frame.top() == room.top()
                                                     : frame.top() >= room.top() && frame.bottom() <= room.bottom();
    return across && down;
}

QString described(const QRect &r)
{
    return QStringLiteral("%1 x %2 at %3, %4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

} // namespace

class TestScreenFit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyWindowOnScreen_data();
    void everyWindowOnScreen();
    void reviewBesideItsDrill_data();
    void reviewBesideItsDrill();
};

void TestScreenFit::everyWindowOnScreen_data()
{
    QTest::addColumn<Window>("window");
    // The windows laid out to the pixel keep their size on any screen; the
    // others are whole on every screen, shrinking or scrolling.
    QTest::addColumn<bool>("whole");
    QTest::addColumn<bool>("scrolls");
    QTest::newRow("main") << Window::Main << false << false;
    QTest::newRow("About") << Window::About << false << false;
    QTest::newRow("hiragana drill") << Window::HiraganaDrill << false << false;
    QTest::newRow("katakana drill") << Window::KatakanaDrill << false << false;
    QTest::newRow("Classic Mode") << Window::ClassicMode << false << false;
    QTest::newRow("Search") << Window::Search << false << false;
    QTest::newRow("hiragana table") << Window::HiraganaTable << false << false;
    QTest::newRow("dakuon table") << Window::DakuonTable << false << false;
    QTest::newRow("Writing") << Window::Writing << true << false;
    QTest::newRow("Progress") << Window::Progress << true << true;
    QTest::newRow("Progress, nothing kept") << Window::ProgressNotKept << true << true;
}

void TestScreenFit::everyWindowOnScreen()
{
    QFETCH(Window, window);
    QFETCH(bool, whole);
    QFETCH(bool, scrolls);
    const OpenedWindow opened(window);
    QVERIFY(opened.exposed());
    const QRect room = opened.widget()->screen()->availableGeometry();
    const QRect frame = opened.widget()->frameGeometry();
    const QString where = described(frame) + QStringLiteral(" on ") + described(room);
    QVERIFY2(onScreen(frame, room), qPrintable(where));
    if (!whole)
        return;
    QVERIFY2(room.contains(frame), qPrintable(where));
    if (!scrolls)
        return;
    // The largest such window (Progress, 842 x 593 in English) has room on
    // the large screen.
    if (room.width() >= LargeScreen.width() && room.height() >= LargeScreen.height()) {
        auto *scroll = opened.get<QScrollArea>("Scroll");
        QVERIFY(scroll);
        QVERIFY2(!scroll->horizontalScrollBar()->isVisible() && !scroll->verticalScrollBar()->isVisible(),
                 qPrintable(where));
    }
}

void TestScreenFit::reviewBesideItsDrill_data()
{
    QTest::addColumn<Window>("drill");
    QTest::newRow("hiragana") << Window::HiraganaDrill;
    QTest::newRow("katakana") << Window::KatakanaDrill;
}

void TestScreenFit::reviewBesideItsDrill()
{
    QFETCH(Window, drill);
    const OpenedWindow opened(drill);
    QVERIFY(opened.exposed());
    QTest::keyClick(opened.widget(), TDrillReviewFrm::Key.key());
    auto *review = opened.widget()->findChild<TDrillReviewFrm *>();
    QVERIFY(review);
    QVERIFY(QTest::qWaitForWindowExposed(review));

    const QRect room = review->screen()->availableGeometry();
    const QRect owner = opened.widget()->frameGeometry();
    const QRect placed = review->frameGeometry();
    const QString where = described(placed) + QStringLiteral(" beside ") + described(owner) + QStringLiteral(" on ")
            + described(room);
    QVERIFY2(onScreen(placed, room), qPrintable(where));
    // A screen with room for the two beside each other and the gap between
    // them (8 pixels): the review covers nothing of the drill, which moves
    // over where it must.
    constexpr int gap = 8;
    const bool roomForBoth = room.width() >= owner.width() + gap + placed.width()
            || room.height() >= owner.height() + gap + placed.height();
    if (roomForBoth)
        QVERIFY2(!placed.intersects(owner), qPrintable(where));
    QVERIFY2(onScreen(owner, room), qPrintable(where));
}

QTEST_MAIN(TestScreenFit)
#include "tst_screenfit.moc"
