// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramWindows.h"
#include "ui/FormWPed.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QTest>

namespace {

// A tile whose every pixel tells where in the tile it is, so a screenshot of
// the window tells which tile pixel landed where.
QImage positionTile(QSize size)
{
    QImage tile(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            tile.setPixel(x, y, qRgb(x % 256, y % 256, (x / 256) * 64 + (y / 256) * 16 + 100));
    }
    return tile;
}

// What a client area of the given size shows when the picture is tiled over
// it from the top-left corner.
QImage tiledOver(QSize client, const QImage &picture)
{
    QImage expected(client, QImage::Format_RGB32);
    for (int y = 0; y < client.height(); ++y) {
        for (int x = 0; x < client.width(); ++x)
            expected.setPixel(x, y, picture.pixel(x % picture.width(), y % picture.height()));
    }
    return expected;
}

// Counts paints, to tell an immediate repaint from none.
class PaintProbe : public TFormWallPapered
{
public:
    using TFormWallPapered::TFormWallPapered;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        ++paints;
        TFormWallPapered::paintEvent(event);
    }
};

} // namespace

class TestWallpaper : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tileOrigins_data();
    void tileOrigins();
    void paintsTiles_data();
    void paintsTiles();
    void emptyWallpaperPaintsPlainBackground();
    void readingGivesOwnedBitmapWithoutRepaint();
    void assigningCopiesAndRepaintsAtOnce();
    void newPictureAfterAPaintIsShown_data();
    void newPictureAfterAPaintIsShown();
    void escapeClosesNoWindow_data();
    void escapeClosesNoWindow();
};

void TestWallpaper::tileOrigins_data()
{
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QSize>("tile");
    QTest::addColumn<QList<QPoint>>("origins");

    const QSize tile(300, 300);
    QTest::newRow("main window") << QSize(303, 232) << tile
                                 << QList<QPoint>{{0, 0}, {300, 0}};
    QTest::newRow("exactly twice the width") << QSize(600, 200) << tile
                                             << QList<QPoint>{{0, 0}, {300, 0}, {600, 0}};
    QTest::newRow("smaller than the tile") << QSize(120, 80) << tile << QList<QPoint>{{0, 0}};
    QTest::newRow("table window the size of its picture")
            << QSize(443, 292) << QSize(443, 292)
            << QList<QPoint>{{0, 0}, {0, 292}, {443, 0}, {443, 292}};
    QTest::newRow("two rows, columns first") << QSize(50, 350) << QSize(40, 300)
                                             << QList<QPoint>{{0, 0}, {0, 300}, {40, 0}, {40, 300}};
    QTest::newRow("empty tile") << QSize(303, 232) << QSize() << QList<QPoint>{};
}

void TestWallpaper::tileOrigins()
{
    QFETCH(QSize, client);
    QFETCH(QSize, tile);
    QFETCH(QList<QPoint>, origins);
    QCOMPARE(TFormWallPapered::tileOrigins(client, tile), origins);
}

void TestWallpaper::paintsTiles_data()
{
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QSize>("tile");
    QTest::addColumn<QPoint>("windowPixel");
    QTest::addColumn<QPoint>("tilePixel");

    QTest::newRow("main window, first tile") << QSize(303, 232) << QSize(300, 300) << QPoint(0, 0) << QPoint(0, 0);
    QTest::newRow("main window, second tile") << QSize(303, 232) << QSize(300, 300) << QPoint(302, 231) << QPoint(2, 231);
    QTest::newRow("twice the width, last column") << QSize(600, 100) << QSize(300, 300) << QPoint(599, 50) << QPoint(299, 50);
    QTest::newRow("margin repeats the top-left") << QSize(450, 300) << QSize(443, 292) << QPoint(446, 295) << QPoint(3, 3);
}

void TestWallpaper::paintsTiles()
{
    QFETCH(QSize, client);
    QFETCH(QSize, tile);
    QFETCH(QPoint, windowPixel);
    QFETCH(QPoint, tilePixel);

    TFormWallPapered window;
    window.setFixedSize(client);
    const QImage picture = positionTile(tile);
    window.setWallPaper(picture);
    const QImage shot = window.grab().toImage();
    QCOMPARE(shot.size(), client);
    QCOMPARE(QColor(shot.pixel(windowPixel)), QColor(picture.pixel(tilePixel)));
}

void TestWallpaper::emptyWallpaperPaintsPlainBackground()
{
    TFormWallPapered window;
    window.setFixedSize(100, 80);
    QVERIFY(window.WallPaper().isNull());
    const QImage shot = window.grab().toImage();
    const QColor background = window.palette().color(QPalette::Window);
    QCOMPARE(QColor(shot.pixel(0, 0)), background);
    QCOMPARE(QColor(shot.pixel(99, 79)), background);
}

void TestWallpaper::readingGivesOwnedBitmapWithoutRepaint()
{
    PaintProbe window;
    window.setFixedSize(200, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(window.paints > 0);
    const int paintsBefore = window.paints;

    QImage &owned = window.WallPaper();
    owned = positionTile({50, 50});
    QCOMPARE(&window.WallPaper(), &owned);
    QCOMPARE(window.paints, paintsBefore);

    // The next paint shows what was loaded in place.
    const QImage shot = window.grab().toImage();
    QCOMPARE(QColor(shot.pixel(60, 10)), QColor(owned.pixel(10, 10)));
}

void TestWallpaper::assigningCopiesAndRepaintsAtOnce()
{
    PaintProbe window;
    window.setFixedSize(200, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const int paintsBefore = window.paints;

    {
        QImage mine = positionTile({40, 30});
        window.setWallPaper(mine);
        mine.fill(Qt::black); // the window holds its own copy
    }
    QVERIFY(window.paints > paintsBefore);
    QCOMPARE(window.WallPaper().size(), QSize(40, 30));
    QCOMPARE(QColor(window.WallPaper().pixel(5, 5)), QColor(positionTile({40, 30}).pixel(5, 5)));
}

void TestWallpaper::newPictureAfterAPaintIsShown_data()
{
    QTest::addColumn<bool>("inPlace");

    QTest::newRow("assigned") << false;
    QTest::newRow("loaded in place, then repainted") << true;
}

// The window keeps the tile ready between paints; a new picture must not
// leave the old one on screen.
void TestWallpaper::newPictureAfterAPaintIsShown()
{
    QFETCH(bool, inPlace);

    PaintProbe window;
    window.setFixedSize(130, 90);
    window.setWallPaper(positionTile({50, 40}));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(window.paints > 0);
    QCOMPARE(window.grab().toImage().convertToFormat(QImage::Format_RGB32), tiledOver(window.size(), positionTile({50, 40})));

    // Another size and other pixels, so that no part of the old tiling
    // passes for the new one.
    QImage next = positionTile({35, 25});
    next.invertPixels();
    const int paintsBefore = window.paints;
    if (inPlace) {
        window.WallPaper() = next;
        window.update();
    } else {
        window.setWallPaper(next);
    }
    QTRY_VERIFY(window.paints > paintsBefore);
    QCOMPARE(window.grab().toImage().convertToFormat(QImage::Format_RGB32), tiledOver(window.size(), next));
}

void TestWallpaper::escapeClosesNoWindow_data()
{
    QTest::addColumn<Window>("window");

    QTest::newRow("main window") << Window::Main;
    QTest::newRow("Simple Hiragana") << Window::HiraganaDrill;
    QTest::newRow("Simple Katakana") << Window::KatakanaDrill;
    QTest::newRow("Classic Mode") << Window::ClassicMode;
    QTest::newRow("Search") << Window::Search;
    QTest::newRow("hiragana table") << Window::HiraganaTable;
    QTest::newRow("dakuon table") << Window::DakuonTable;
}

// None of the wallpapered windows has a Cancel button, so Escape, which a
// dialog takes for one, closes none of them: a learner who presses it by
// mistake keeps the drill and its counts.
void TestWallpaper::escapeClosesNoWindow()
{
    QFETCH(Window, window);

    OpenedWindow opened(window);
    QVERIFY(opened.exposed());
    const QPointer<QWidget> widget = opened.widget();
    QVERIFY(qobject_cast<TFormWallPapered *>(widget));
    QApplication::setActiveWindow(widget);
    QTRY_VERIFY(widget->isActiveWindow());

    // Where the keyboard focus is when the window opens, then on the window
    // itself.
    QTest::keyClick(widget->windowHandle(), Qt::Key_Escape);
    QCoreApplication::processEvents();
    QVERIFY2(widget && widget->isVisible(), "Escape closed the window");
    QTest::keyClick(widget, Qt::Key_Escape);
    QCoreApplication::processEvents();
    QVERIFY2(widget && widget->isVisible(), "Escape on the window itself closed it");
}

QTEST_MAIN(TestWallpaper)
#include "tst_wallpaper.moc"
