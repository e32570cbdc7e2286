// SPDX-License-Identifier: GPL-3.0-or-later
// The program on a 200 % display: this test runs with QT_SCALE_FACTOR=2.
// Every picture must come in at twice the pixels and its usual size in layout
// pixels, so that the windows keep every figure of their layouts and show
// their kana, wallpaper, glyphs and tables sharp rather than enlarged.
#include "ProgramWindows.h"

#include "app/Startup.h"
#include "pictures/Artwork.h"
#include "pictures/KanaPictures.h"
#include "pictures/NamedBitmaps.h"
#include "resources/ArtworkFile.h"
#include "ui/DrawKanaPicture.h"
#include "ui/FlatButton.h"
#include "ui/FormWPed.h"
#include "ui/ImageControl.h"

#include <QAccessible>
#include <QApplication>
#include <QDirIterator>
#include <QIcon>
#include <QLineEdit>
#include <QPainter>
#include <QTest>

using Script = KanaPictureSet::Script;
Q_DECLARE_METATYPE(Script)

namespace {

constexpr qreal Density = 2.0;

QImage rgb(const QImage &image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

// How much a picture changes from each pixel to its right-hand neighbour,
// squared and summed.  A sharp edge is one big step; the same edge blown up
// from half the pixels is two half steps, which add up to half as much.
qint64 edgeEnergy(const QImage &picture)
{
    const QImage image = rgb(picture);
    qint64 energy = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x + 1 < image.width(); ++x) {
            const int step = qGray(image.pixel(x, y)) - qGray(image.pixel(x + 1, y));
            energy += step * step;
        }
    }
    return energy;
}

// The 2 x 2 blocks with more than one shade in them: none in a picture
// blown up by repeating each pixel.
int mixedBlocks(const QImage &picture)
{
    const QImage image = rgb(picture);
    int mixed = 0;
    for (int y = 0; y + 1 < image.height(); y += 2) {
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const QRgb corner = image.pixel(x, y);
            mixed += image.pixel(x + 1, y) != corner || image.pixel(x, y + 1) != corner
                    || image.pixel(x + 1, y + 1) != corner;
        }
    }
    return mixed;
}

// A kana as a low-density display shows it: the single-size picture on
// white, 60 x 60 pixels.
QImage singleSizeKana(Script script, int i)
{
    const QString path = QStringLiteral(":/kana/%1/%2.png")
                                 .arg(script == Script::Hiragana ? u"hira" : u"kata")
                                 .arg(i, 2, 10, QLatin1Char('0'));
    QImage bitmap(KanaPictureSet::PictureSize, KanaPictureSet::PictureSize, QImage::Format_RGB32);
    bitmap.fill(Qt::white);
    QPainter(&bitmap).drawImage(0, 0, QImage(path));
    return bitmap;
}

} // namespace

class TestHiDpi : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void everyPictureLoadsSharp_data();
    void everyPictureLoadsSharp();
    void namedBitmapsKeepTheirSize_data();
    void namedBitmapsKeepTheirSize();
    void drawnKanaIsSharp_data();
    void drawnKanaIsSharp();
    void windowIcon();

    void windowsKeepTheirLayout_data();
    void windowsKeepTheirLayout();
    void artworkInWindows_data();
    void artworkInWindows();
    void tablesShowTheirPictureSharp_data();
    void tablesShowTheirPictureSharp();
    void wallpaperTilesEvery300();
    void searchShowsTheDrawnPixels();
    void progressDrawnAtFullDensity_data();
    void progressDrawnAtFullDensity();
};

void TestHiDpi::initTestCase()
{
    setUpApplication();
    // Else every check below would pass at single density and prove nothing.
    QCOMPARE(qGuiApp->devicePixelRatio(), Density);
}

void TestHiDpi::everyPictureLoadsSharp_data()
{
    QTest::addColumn<QString>("path");
    // Listed, the packed pictures must be there before any is read.
    QVERIFY(openArtworkFile());
    for (const QString folder : {":/bitmaps", ":/glyphs", ":/icons", ":/kana"}) {
        QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // The Windows icon is never loaded, and the double sizes are what
            // the loader picks in place of their single-size names; the
            // four-times kana are the drills' source for stretching, read
            // as they are.
            if (!path.contains(QLatin1String("@2x")) && !path.contains(QLatin1String("@4x"))
                && !path.endsWith(QLatin1String(".ico")))
                QTest::newRow(qPrintable(path)) << path;
        }
    }
}

void TestHiDpi::everyPictureLoadsSharp()
{
    QFETCH(QString, path);
    const QSize singleSize = QImage(path).size();
    QVERIFY(!singleSize.isEmpty());

    const QImage loaded = loadArtwork(path);
    QCOMPARE(loaded.devicePixelRatio(), Density);
    QCOMPARE(loaded.size(), singleSize * 2);
    QCOMPARE(loaded.deviceIndependentSize().toSize(), singleSize);
    const QPixmap pixmap = loadArtworkPixmap(path);
    QCOMPARE(pixmap.devicePixelRatio(), Density);
    QCOMPARE(pixmap.deviceIndependentSize().toSize(), singleSize);
}

void TestHiDpi::namedBitmapsKeepTheirSize_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::newRow("sfondo") << "sfondo" << QSize(300, 300);
    QTest::newRow("empty") << "empty" << QSize(60, 60);
    QTest::newRow("HiraTab") << "HiraTab" << QSize(443, 292);
    QTest::newRow("KataTab") << "KataTab" << QSize(443, 291);
    QTest::newRow("Dakuon") << "Dakuon" << QSize(343, 220);
}

void TestHiDpi::namedBitmapsKeepTheirSize()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    const std::optional<QImage> bitmap = loadNamedBitmap(name);
    QVERIFY(bitmap);
    QCOMPARE(bitmap->devicePixelRatio(), Density);
    QCOMPARE(bitmap->deviceIndependentSize().toSize(), size);
}

void TestHiDpi::drawnKanaIsSharp_data()
{
    QTest::addColumn<Script>("script");
    QTest::addColumn<int>("index");
    for (const auto &[name, script] : {std::pair{"hiragana", Script::Hiragana}, {"katakana", Script::Katakana}}) {
        for (int i = 0; i < KanaCount; ++i)
            QTest::addRow("%s %s", name, HiraRomaji[i].data()) << script << i;
    }
}

void TestHiDpi::drawnKanaIsSharp()
{
    QFETCH(Script, script);
    QFETCH(int, index);

    ImageControl control;
    DrawKanaPicture(KanaPictureSet::of(script), index, &control);
    const QImage drawn = control.picture();
    QCOMPARE(drawn.devicePixelRatio(), Density);
    QCOMPARE(drawn.deviceIndependentSize().toSize(), QSize(60, 60));

    // Sharper than the single-size kana blown up smoothly, and finer than
    // the same blown up by repeating pixels.
    const QImage single = singleSizeKana(script, index);
    const QImage smooth = single.scaled(drawn.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage blocky = single.scaled(drawn.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QVERIFY2(edgeEnergy(drawn) * 2 > edgeEnergy(smooth) * 3,
             qPrintable(QStringLiteral("%1 against %2").arg(edgeEnergy(drawn)).arg(edgeEnergy(smooth))));
    QCOMPARE(mixedBlocks(blocky), 0);
    QVERIFY2(mixedBlocks(drawn) > 40, qPrintable(QString::number(mixedBlocks(drawn))));
}

void TestHiDpi::windowIcon()
{
    // Each size is its own drawing, never one scaled from the other.
    const QIcon icon = QApplication::windowIcon();
    QCOMPARE(rgb(icon.pixmap(QSize(32, 32), 1.0).toImage()), rgb(QImage(QStringLiteral(":/icons/torvelin.png"))));
    const QPixmap sharp = icon.pixmap(QSize(32, 32), Density);
    QCOMPARE(sharp.devicePixelRatio(), Density);
    QCOMPARE(rgb(sharp.toImage()), rgb(QImage(QStringLiteral(":/icons/torvelin@2x.png"))));
}

void TestHiDpi::windowsKeepTheirLayout_data()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<QSize>("clientSize");

    QTest::newRow("main window") << Window::Main << QSize(303, 232);
    QTest::newRow("About") << Window::About << QSize(378, 208);
    // Outer sizes less a 4-pixel sizing border and the 19-pixel caption.
    QTest::newRow("hiragana drill") << Window::HiraganaDrill << QSize(367, 360);
    QTest::newRow("katakana drill") << Window::KatakanaDrill << QSize(367, 359);
    QTest::newRow("Classic Mode") << Window::ClassicMode << QSize(358, 184);
    QTest::newRow("Search") << Window::Search << QSize(220, 90);
    // Sized from their pictures.
    QTest::newRow("hiragana table") << Window::HiraganaTable << QSize(443, 292);
    QTest::newRow("katakana table") << Window::KatakanaTable << QSize(443, 291);
    QTest::newRow("dakuon table") << Window::DakuonTable << QSize(343, 220);
}

void TestHiDpi::windowsKeepTheirLayout()
{
    QFETCH(Window, window);
    QFETCH(QSize, clientSize);

    OpenedWindow opened(window);
    QVERIFY(opened.exposed());
    QCOMPARE(opened.widget()->size(), clientSize);
    const QPixmap shot = opened.widget()->grab();
    QCOMPARE(shot.devicePixelRatio(), Density);
    QCOMPARE(shot.size(), clientSize * 2);
}

void TestHiDpi::artworkInWindows_data()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QSize>("size");

    QTest::newRow("main: hiragana plate") << Window::Main << "BSimphira" << QSize(87, 22);
    QTest::newRow("main: katakana plate") << Window::Main << "BSimpkara" << QSize(86, 22);
    for (const char *button : {"BAdvmode", "BExit", "BAbout", "BTables", "BSearch"})
        QTest::addRow("main: %s", button) << Window::Main << button << QSize(16, 16);
    QTest::newRow("Classic: Play") << Window::ClassicMode << "BGioca" << QSize(16, 16);
    QTest::newRow("Classic: Stop") << Window::ClassicMode << "BStop" << QSize(16, 16);
    QTest::newRow("Classic: blank picture") << Window::ClassicMode << "IraImg" << QSize(60, 60);
    QTest::newRow("Search: blank picture") << Window::Search << "KataImg" << QSize(60, 60);
    QTest::newRow("About: logo") << Window::About << "ProgramIcon" << QSize(132, 60);
}

void TestHiDpi::artworkInWindows()
{
    QFETCH(Window, window);
    QFETCH(QString, control);
    QFETCH(QSize, size);

    OpenedWindow opened(window);
    QWidget *widget = opened.get<QWidget>(qPrintable(control));
    QVERIFY(widget);
    if (auto *button = qobject_cast<FlatButton *>(widget)) {
        QCOMPARE(button->glyph().devicePixelRatio(), Density);
        QCOMPARE(button->glyph().deviceIndependentSize().toSize(), size);
    } else {
        auto *image = qobject_cast<ImageControl *>(widget);
        QVERIFY(image);
        QCOMPARE(image->picture().devicePixelRatio(), Density);
        QCOMPARE(image->picture().deviceIndependentSize().toSize(), size);
    }
}

void TestHiDpi::tablesShowTheirPictureSharp_data()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<QString>("picture");
    QTest::newRow("hiragana") << Window::HiraganaTable << "HiraTab";
    QTest::newRow("katakana") << Window::KatakanaTable << "KataTab";
    QTest::newRow("dakuon") << Window::DakuonTable << "Dakuon";
}

void TestHiDpi::tablesShowTheirPictureSharp()
{
    QFETCH(Window, window);
    QFETCH(QString, picture);

    OpenedWindow opened(window);
    // The window is the double-size picture, pixel for pixel.
    QCOMPARE(rgb(opened.widget()->grab().toImage()), rgb(namedBitmap(picture)));
}

void TestHiDpi::wallpaperTilesEvery300()
{
    TFormWallPapered window;
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.setWallPaper(namedBitmap(u"sfondo"));
    // Two tiles and a bit across, one and a bit down.
    window.resize(650, 320);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QImage shot = rgb(window.grab().toImage());
    const QImage tile = rgb(namedBitmap(u"sfondo"));
    QCOMPARE(tile.size(), QSize(600, 600));
    QCOMPARE(shot.size(), QSize(1300, 640));
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            if (shot.pixel(x, y) != tile.pixel(x % tile.width(), y % tile.height()))
                QFAIL(qPrintable(QStringLiteral("pixel %1, %2 is not the tile's").arg(x).arg(y)));
        }
    }
}

void TestHiDpi::searchShowsTheDrawnPixels()
{
    OpenedWindow opened(Window::Search);
    QTest::keyClicks(opened.get<QLineEdit>("Edit"), QStringLiteral("ka"));
    const QImage shot = rgb(opened.widget()->grab().toImage());
    for (const char *name : {"IraImg", "KataImg"}) {
        auto *image = opened.get<ImageControl>(name);
        QCOMPARE(image->accessibleName().section(u' ', 1), QStringLiteral("ka"));
        // Painted as drawn: the frame on screen holds every pixel of the
        // double-size bitmap.
        const QRect frame(image->mapTo(opened.widget(), QPoint(0, 0)) * 2, image->size() * 2);
        QCOMPARE(shot.copy(frame), rgb(image->picture()));
        // A screen reader is told the picture's size in layout pixels.
        QAccessibleImageInterface *picture = QAccessible::queryAccessibleInterface(image)->imageInterface();
        QVERIFY(picture);
        QCOMPARE(picture->imageSize(), QSize(60, 60));
    }
}

void TestHiDpi::progressDrawnAtFullDensity_data()
{
    QTest::addColumn<QString>("control");
    QTest::newRow("hiragana grid") << "HiraganaGrid";
    QTest::newRow("katakana grid") << "KatakanaGrid";
    QTest::newRow("history chart") << "History";
}

// The Progress window draws its grids of kana and its chart itself, at the
// display's density: sharper than the same drawing at half the pixels blown
// up smoothly, and finer than one blown up by repeating pixels, which leaves
// every 2 x 2 block one shade.
void TestHiDpi::progressDrawnAtFullDensity()
{
    QFETCH(QString, control);
    OpenedWindow opened(Window::Progress);
    QVERIFY(opened.exposed());
    QWidget *drawn = opened.get<QWidget>(qPrintable(control));
    QVERIFY(drawn);
    const QImage shot = drawn->grab().toImage();
    QCOMPARE(shot.devicePixelRatio(), Density);
    QCOMPARE(shot.size(), drawn->size() * 2);

    const QImage half = shot.scaled(shot.size() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage smooth = half.scaled(shot.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QVERIFY2(edgeEnergy(shot) * 2 > edgeEnergy(smooth) * 3,
             qPrintable(QStringLiteral("%1 against %2").arg(edgeEnergy(shot)).arg(edgeEnergy(smooth))));
    const int blocks = shot.width() * shot.height() / 4;
    QVERIFY2(mixedBlocks(shot) * 20 > blocks, qPrintable(QStringLiteral("%1 of %2").arg(mixedBlocks(shot)).arg(blocks)));
}

QTEST_MAIN(TestHiDpi)
#include "tst_hidpi.moc"
