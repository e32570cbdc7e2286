// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/WindowPlacement.h"

#include <QTest>

class TestWindowPlacement : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void frameMetrics_data();
    void frameMetrics();
    void keptInside_data();
    void keptInside();
    void besideOwner_data();
    void besideOwner();
    void besideOwnerMoving_data();
    void besideOwnerMoving();
};

void TestWindowPlacement::frameMetrics_data()
{
    QTest::addColumn<QSize>("outer");
    QTest::addColumn<FrameStyle>("style");
    QTest::addColumn<QSize>("client");

    QTest::newRow("fixed") << QSize(449, 317) << FrameStyle::Fixed << QSize(443, 292);
    QTest::newRow("sizeable") << QSize(375, 387) << FrameStyle::Sizeable << QSize(367, 360);
}

void TestWindowPlacement::frameMetrics()
{
    QFETCH(QSize, outer);
    QFETCH(FrameStyle, style);
    QFETCH(QSize, client);
    QCOMPARE(clientSizeForOuter(outer, style), client);
}

namespace {

// A screen of the given pixels at a scale, in the logical pixels the windows
// are placed in, less a 30-pixel panel along its bottom.
QRect available(QSize pixels, double scale)
{
    return {0, 0, int(pixels.width() / scale), int(pixels.height() / scale) - int(30 / scale)};
}

} // namespace

// A window keeps its place where it fits, and otherwise moves the least
// distance that keeps it whole: along one edge, or two at a corner.
void TestWindowPlacement::keptInside_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("kept");

    const QRect kata(QPoint(360, 176), QSize(375, 386));
    QTest::newRow("fits at 1x") << kata << available({1280, 800}, 1) << kata;
    QTest::newRow("below the bottom at 1.5x") << kata << available({1280, 800}, 1.5) << kata.translated(0, 513 - 562);
    QTest::newRow("past a corner at 1.5x") << kata << available({1024, 768}, 1.5)
                                           << QRect(QPoint(682 - 375, 492 - 386), kata.size());
    QTest::newRow("taller than the screen at 2x") << kata << available({1024, 768}, 2) << QRect(QPoint(137, 0), kata.size());
    QTest::newRow("above and left of a panel") << QRect(-20, 10, 100, 100) << QRect(0, 40, 800, 560)
                                               << QRect(0, 40, 100, 100);
    QTest::newRow("on a second screen") << QRect(1900, 100, 300, 200) << QRect(1920, 0, 1280, 1024)
                                        << QRect(1920, 100, 300, 200);
}

void TestWindowPlacement::keptInside()
{
    QFETCH(QRect, frame);
    QFETCH(QRect, available);
    QFETCH(QRect, kept);
    QCOMPARE(::keptInside(frame, available), kept);
}

// The review goes beside its drill where it covers none of it; where no side
// has room, where it covers the least, and always on the screen.
void TestWindowPlacement::besideOwner_data()
{
    QTest::addColumn<QRect>("owner");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("placed");

    const QSize review(320, 360);
    const QRect hira(QPoint(289, 122), QSize(375, 387));
    QTest::newRow("right at 1x") << hira << available({1280, 800}, 1) << QRect(QPoint(672, 122), review);
    QTest::newRow("left of a drill on the right") << hira.translated(500, 0) << available({1280, 800}, 1)
                                                  << QRect(QPoint(461, 122), review);
    // 853 x 513: the right side would cover 131 pixels of the drill's
    // width, the left only 31.
    QTest::newRow("least covered at 1.5x") << hira << available({1280, 800}, 1.5) << QRect(QPoint(0, 122), review);
    QTest::newRow("below a wide drill") << QRect(0, 0, 1200, 300) << available({1280, 800}, 1)
                                        << QRect(QPoint(0, 308), review);
    QTest::newRow("above a low drill") << QRect(0, 400, 1200, 300) << available({1280, 800}, 1)
                                       << QRect(QPoint(0, 32), review);
}

void TestWindowPlacement::besideOwner()
{
    QFETCH(QRect, owner);
    QFETCH(QRect, available);
    QFETCH(QRect, placed);
    const QRect beside = ::besideOwner(placed.size(), owner, available, 8);
    QCOMPARE(beside, placed);
    QVERIFY(available.contains(beside));
}

// Where the screen has room for both, the drill moves over the least that
// clears the review, which then covers none of it; where it has none, the
// drill stays and the review covers the least.
void TestWindowPlacement::besideOwnerMoving_data()
{
    QTest::addColumn<QRect>("owner");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("movedOwner");
    QTest::addColumn<QRect>("placed");

    const QSize review(320, 360);
    const QRect hira(QPoint(289, 122), QSize(375, 387));
    QTest::newRow("room on the right at 1x") << hira << available({1280, 800}, 1) << hira
                                             << QRect(QPoint(672, 122), review);
    // 910 x 492: the review on the left covered 31 pixels of Start; the
    // drill moves 39 pixels right rather than 82 left.
    const QRect kept = hira.translated(0, 105 - 122);
    QTest::newRow("drill moves over at 1.5x of 1366 x 768")
            << kept << available({1366, 768}, 1.5) << kept.translated(39, 0) << QRect(QPoint(0, 105), review);
    QTest::newRow("drill moves over at 1.5x of 1280 x 800")
            << hira << available({1280, 800}, 1.5) << hira.translated(39, 0) << QRect(QPoint(0, 122), review);
    QTest::newRow("wide drill moves down for room above")
            << QRect(0, 300, 1200, 300) << available({1280, 800}, 1) << QRect(0, 368, 1200, 300)
            << QRect(QPoint(0, 0), review);
    // 682 x 492 has room for neither: the least covered, the drill where
    // it was.
    QTest::newRow("no room at 1.5x of 1024 x 768") << kept << available({1024, 768}, 1.5) << kept
                                                   << QRect(QPoint(0, 105), review);
}

void TestWindowPlacement::besideOwnerMoving()
{
    QFETCH(QRect, owner);
    QFETCH(QRect, available);
    QFETCH(QRect, movedOwner);
    QFETCH(QRect, placed);
    const SideBySide beside = ::besideOwnerMoving(placed.size(), owner, available, 8);
    QCOMPARE(beside.owner, movedOwner);
    QCOMPARE(beside.window, placed);
    QVERIFY(available.contains(beside.window));
    QVERIFY(available.contains(beside.owner) || beside.owner == owner);
}

QTEST_GUILESS_MAIN(TestWindowPlacement)
#include "tst_windowplacement.moc"
