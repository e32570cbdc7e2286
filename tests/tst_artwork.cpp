// SPDX-License-Identifier: GPL-3.0-or-later
// The committed artwork, and the unpacked twins the build makes of it, read
// through the program's own loaders: what torvelin-artwork wrote must be what
// the windows rely on.
#include "kana/GenLibsUnt.h"
#include "pictures/Artwork.h"
#include "pictures/KanaPictures.h"
#include "pictures/NamedBitmaps.h"
#include "pictures/UnpackedPicture.h"
#include "resources/ArtworkFile.h"

#include <QDirIterator>
#include <QImage>
#include <QImageReader>
#include <QResource>
#include <QTest>

#include <array>
#include <climits>
#include <cmath>

using Script = KanaPictureSet::Script;
Q_DECLARE_METATYPE(Script)

namespace {

constexpr int Cell = 60;

// The stroke colour of each catalogue row, the same in both scripts.
constexpr std::array<QRgb, KanaRowCount> RowColours{
    0x185149, 0xB54151, 0x59838C, 0x41419C, 0x086B8C, 0x1828A5,
    0x731020, 0x285183, 0x182041, 0x419393, 0x38B5FF};

double distance(QRgb a, QRgb b)
{
    return std::hypot(qRed(a) - qRed(b), qGreen(a) - qGreen(b), qBlue(a) - qBlue(b));
}

bool visible(const QImage &image, int x, int y)
{
    return qAlpha(image.pixel(x, y)) != 0;
}

// A picture with a 1-bit mask: where its visible pixels lie and the darkest
// of them.  The fault tells of the first pixel that breaks the mask rule:
// alpha other than 0 or 255, or a visible black, which the program's masked
// drawing would take for transparent.
struct MaskedScan
{
    QRect extent;
    QRgb darkest = qRgb(255, 255, 255);
    QString fault;
};

MaskedScan scanMasked(const QImage &picture)
{
    MaskedScan scan;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            if (qAlpha(pixel) != 0 && qAlpha(pixel) != 255 && scan.fault.isEmpty())
                scan.fault = QStringLiteral("alpha %1 at %2,%3").arg(qAlpha(pixel)).arg(x).arg(y);
            if (qAlpha(pixel) == 0)
                continue;
            if ((pixel & 0xffffff) == 0 && scan.fault.isEmpty())
                scan.fault = QStringLiteral("black at %1,%2").arg(x).arg(y);
            scan.extent |= QRect(x, y, 1, 1);
            if (qGray(pixel) < qGray(scan.darkest))
                scan.darkest = pixel;
        }
    }
    return scan;
}

// What each stored picture must look like when read back.
enum class Kind { Indexed, TrueColour, OneBit };

} // namespace

Q_DECLARE_METATYPE(Kind)

class TestArtwork : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // First: it needs a process that has read no packed picture yet.
    void startUpSetReadsNoPackedPicture();
    void kanaPicture_data();
    void kanaPicture();
    void sharperKanaPicture_data();
    void sharperKanaPicture();
    void kanaScriptsDiffer();
    void kanaSetsHoldExactly46();

    void namedBitmap_data();
    void namedBitmap();
    void namedBitmapAnyCase_data();
    void namedBitmapAnyCase();
    void unknownBitmapName_data();
    void unknownBitmapName();
    void wallpaperEdgesArePlainField();
    void darkWallpaperHasTheSameShapes();
    void tablesAreBlackOnWhite();

    void glyphAndIconSizes_data();
    void glyphAndIconSizes();
    void windowsIcon();
    void desktopIcons_data();
    void desktopIcons();
    void everyPictureHasItsDoubleSize();

    void unpackedPicturesMatchTheirOriginals();
    void unpackedPictureRoundTrip_data();
    void unpackedPictureRoundTrip();
    void damagedUnpackedPicture_data();
    void damagedUnpackedPicture();
};

void TestArtwork::kanaPicture_data()
{
    QTest::addColumn<Script>("script");
    QTest::addColumn<int>("index");

    for (const auto &[name, script] : {std::pair{"hira", Script::Hiragana}, {"kata", Script::Katakana}}) {
        for (int i = 0; i < KanaCount; ++i)
            QTest::addRow("%s %02d %s", name, i, HiraRomaji[i].data()) << script << i;
    }
}

void TestArtwork::kanaPicture()
{
    QFETCH(Script, script);
    QFETCH(int, index);

    const QImage loaded = KanaPictureSet::of(script).picture(index);
    QVERIFY(!loaded.isNull());
    QCOMPARE(loaded.size(), QSize(Cell, Cell));
    QVERIFY(loaded.hasAlphaChannel());
    const QImage picture = loaded.convertToFormat(QImage::Format_ARGB32);

    const MaskedScan scan = scanMasked(picture);
    QVERIFY2(scan.fault.isEmpty(), qPrintable(scan.fault));
    const QRect extent = scan.extent;
    const QRgb darkest = scan.darkest;

    // The strokes are drawn in the row's colour: the darkest pixels are it.
    const QRgb stroke = RowColours[KanaEntries[index].row];
    QVERIFY2(distance(darkest, stroke) < 16,
             qPrintable(QStringLiteral("darkest %1, row colour %2")
                            .arg(darkest & 0xffffff, 6, 16, QLatin1Char('0'))
                            .arg(stroke, 6, 16, QLatin1Char('0'))));

    // Glyph and glow span 41 to 55 pixels, about centred, so the cell's
    // border rows and columns stay transparent.
    const int larger = std::max(extent.width(), extent.height());
    QVERIFY2(larger >= 41 && larger <= 55, qPrintable(QStringLiteral("extent %1").arg(larger)));
    const QPointF centre = QRectF(extent).center();
    QVERIFY2(std::abs(centre.x() - Cell / 2.0) <= 3 && std::abs(centre.y() - Cell / 2.0) <= 3,
             qPrintable(QStringLiteral("centre %1,%2").arg(centre.x()).arg(centre.y())));
    for (int t = 0; t < Cell; ++t) {
        QVERIFY(!visible(picture, t, 0) && !visible(picture, t, Cell - 1));
        QVERIFY(!visible(picture, 0, t) && !visible(picture, Cell - 1, t));
    }

    // Visible exactly around the strokes: every visible pixel lies within
    // the glow's reach of a stroke pixel, and nothing right beside a stroke
    // is transparent.
    QList<QPoint> strokes;
    for (int y = 0; y < Cell; ++y)
        for (int x = 0; x < Cell; ++x)
            if (visible(picture, x, y) && distance(picture.pixel(x, y), stroke) < 40)
                strokes << QPoint(x, y);
    QVERIFY(strokes.size() > 30);
    constexpr int Reach = 8;
    for (int y = 0; y < Cell; ++y) {
        for (int x = 0; x < Cell; ++x) {
            int nearest = INT_MAX;
            for (const QPoint &s : strokes)
                nearest = std::min(nearest, (s.x() - x) * (s.x() - x) + (s.y() - y) * (s.y() - y));
            if (visible(picture, x, y))
                QVERIFY2(nearest <= Reach * Reach, qPrintable(QStringLiteral("stray pixel at %1,%2").arg(x).arg(y)));
            else
                QVERIFY2(nearest > 2 * 2, qPrintable(QStringLiteral("hole at %1,%2").arg(x).arg(y)));
        }
    }
}

void TestArtwork::sharperKanaPicture_data()
{
    kanaPicture_data();
}

void TestArtwork::sharperKanaPicture()
{
    QFETCH(Script, script);
    QFETCH(int, index);

    // The same kana at four times the pixels: the same 1-bit mask rule, no
    // visible black, the row's colour, and its ink where the picture has it.
    const QImage loaded = KanaPictureSet::of(script).sharperPicture(index);
    QCOMPARE(loaded.size(), QSize(4 * Cell, 4 * Cell));
    QCOMPARE(loaded.devicePixelRatio(), 1.0);
    // Stored small: an 8-bit palette.
    QCOMPARE(loaded.format(), QImage::Format_Indexed8);
    const MaskedScan scan = scanMasked(loaded.convertToFormat(QImage::Format_ARGB32));
    QVERIFY2(scan.fault.isEmpty(), qPrintable(scan.fault));
    QVERIFY(distance(scan.darkest, RowColours[KanaEntries[index].row]) < 16);

    const QRect extent = scan.extent;
    const QRect pictureExtent = scanMasked(KanaPictureSet::of(script).picture(index)).extent;
    const QRectF quarter(QPointF(extent.topLeft()) / 4, QSizeF(extent.size()) / 4);
    const QRectF expected(pictureExtent);
    QVERIFY2(std::abs(quarter.left() - expected.left()) <= 1 && std::abs(quarter.top() - expected.top()) <= 1
                     && std::abs(quarter.right() - expected.right()) <= 1
                     && std::abs(quarter.bottom() - expected.bottom()) <= 1,
             qPrintable(QStringLiteral("%1,%2 %3x%4 against %5,%6 %7x%8")
                                .arg(quarter.x()).arg(quarter.y()).arg(quarter.width()).arg(quarter.height())
                                .arg(expected.x()).arg(expected.y()).arg(expected.width()).arg(expected.height())));
}

void TestArtwork::kanaScriptsDiffer()
{
    for (int i = 0; i < KanaCount; ++i)
        QVERIFY2(KanaPictureSet::hiragana().picture(i) != KanaPictureSet::katakana().picture(i),
                 HiraRomaji[i].data());
}

void TestArtwork::kanaSetsHoldExactly46()
{
    for (const KanaPictureSet *set : {&KanaPictureSet::hiragana(), &KanaPictureSet::katakana()}) {
        QCOMPARE(set->count(), 46);
        QVERIFY(set->picture(-1).isNull());
        QVERIFY(set->picture(46).isNull());
        QVERIFY(set->sharperPicture(-1).isNull());
        QVERIFY(set->sharperPicture(46).isNull());
    }
    // Nothing beyond the 46 pictures is compiled in.
    QVERIFY(loadArtwork(QStringLiteral(":/kana/hira/46.png")).isNull());
    QVERIFY(loadArtwork(QStringLiteral(":/kana/kata/46.png")).isNull());
}

void TestArtwork::namedBitmap_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<Kind>("kind");

    QTest::newRow("sfondo") << "sfondo" << QSize(300, 300) << Kind::Indexed;
    QTest::newRow("empty") << "empty" << QSize(60, 60) << Kind::TrueColour;
    QTest::newRow("HiraTab") << "HiraTab" << QSize(443, 292) << Kind::OneBit;
    QTest::newRow("KataTab") << "KataTab" << QSize(443, 291) << Kind::OneBit;
    QTest::newRow("Dakuon") << "Dakuon" << QSize(343, 220) << Kind::Indexed;
}

void TestArtwork::namedBitmap()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFETCH(Kind, kind);

    const std::optional<QImage> image = loadNamedBitmap(name);
    QVERIFY(image.has_value());
    QCOMPARE(image->size(), size);
    switch (kind) {
    case Kind::Indexed:
        QCOMPARE(image->format(), QImage::Format_Indexed8);
        QVERIFY(image->colorCount() <= 256);
        break;
    case Kind::TrueColour:
        QVERIFY(image->depth() == 24 || image->depth() == 32);
        QVERIFY(!image->hasAlphaChannel());
        break;
    case Kind::OneBit:
        QVERIFY(image->format() == QImage::Format_Mono || image->format() == QImage::Format_MonoLSB);
        break;
    }
}

void TestArtwork::namedBitmapAnyCase_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("asked");

    for (const char *name : {"sfondo", "empty", "HiraTab", "KataTab", "Dakuon"}) {
        const QString n = QString::fromLatin1(name);
        QString mixed = n.toLower();
        for (qsizetype i = 0; i < mixed.size(); i += 2)
            mixed[i] = mixed[i].toUpper();
        QTest::addRow("%s lower", name) << n << n.toLower();
        QTest::addRow("%s upper", name) << n << n.toUpper();
        QTest::addRow("%s mixed", name) << n << mixed;
    }
}

void TestArtwork::namedBitmapAnyCase()
{
    QFETCH(QString, name);
    QFETCH(QString, asked);
    const std::optional<QImage> expected = loadNamedBitmap(name);
    const std::optional<QImage> got = loadNamedBitmap(asked);
    QVERIFY(expected && got);
    QCOMPARE(*got, *expected);
}

void TestArtwork::unknownBitmapName_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("nothing") << "nothing";
    QTest::newRow("empty name") << "";
    QTest::newRow("path up") << "../sfondo";
    QTest::newRow("file name") << "sfondo.bmp";
    QTest::newRow("resource path") << ":/bitmaps/SFONDO.bmp";
    QTest::newRow("trailing space") << "sfondo ";
    QTest::newRow("double size") << "sfondo@2x";
    // The dark wallpaper lies beside the named ones but is none of them.
    QTest::newRow("dark wallpaper") << "sfondo-dark";
}

void TestArtwork::unknownBitmapName()
{
    QFETCH(QString, name);
    QVERIFY(!loadNamedBitmap(name).has_value());
}

void TestArtwork::wallpaperEdgesArePlainField()
{
    // Tiles join without a seam only if no shape reaches the border.
    const QImage tile = loadNamedBitmap(u"sfondo")->convertToFormat(QImage::Format_RGB32);
    const QRgb field = qRgb(0xE2, 0xE7, 0xF1);
    const int last = tile.width() - 1;
    for (int t = 0; t < tile.width(); ++t) {
        QCOMPARE(tile.pixel(t, 0), field);
        QCOMPARE(tile.pixel(t, last), field);
        QCOMPARE(tile.pixel(0, t), field);
        QCOMPARE(tile.pixel(last, t), field);
    }
    // ... and there are shapes on it.
    int shape = 0;
    for (int y = 0; y < tile.height(); ++y)
        for (int x = 0; x < tile.width(); ++x)
            shape += tile.pixel(x, y) != field;
    QVERIFY(shape > 11 * 200);
}

void TestArtwork::darkWallpaperHasTheSameShapes()
{
    // The same tile and shapes in other colours: wherever the light tile
    // leaves its field bare, so does the dark one, but for the faintest
    // edge pixels, which round to the field in one palette and not in the
    // other.
    const QImage light = loadNamedBitmap(u"sfondo")->convertToFormat(QImage::Format_RGB32);
    const QImage dark = loadArtwork(QStringLiteral(":/bitmaps/SFONDO-DARK.bmp"));
    QCOMPARE(dark.size(), light.size());
    QCOMPARE(dark.format(), QImage::Format_Indexed8);
    const QImage darkRgb = dark.convertToFormat(QImage::Format_RGB32);
    const QRgb lightField = qRgb(0xE2, 0xE7, 0xF1);
    const QRgb darkField = darkRgb.pixel(0, 0);
    QVERIFY(qGray(darkField) < 64);
    int shapes = 0;
    int differ = 0;
    for (int y = 0; y < light.height(); ++y) {
        for (int x = 0; x < light.width(); ++x) {
            const bool lightShape = light.pixel(x, y) != lightField;
            shapes += lightShape;
            differ += lightShape != (darkRgb.pixel(x, y) != darkField);
        }
    }
    QVERIFY(shapes > 11 * 200);
    QVERIFY2(differ * 50 < shapes, qPrintable(QStringLiteral("%1 of %2 pixels differ").arg(differ).arg(shapes)));
}

void TestArtwork::tablesAreBlackOnWhite()
{
    for (auto name : {u"HiraTab", u"KataTab"}) {
        const QImage table = loadNamedBitmap(name)->convertToFormat(QImage::Format_RGB32);
        int black = 0;
        for (int y = 0; y < table.height(); ++y) {
            for (int x = 0; x < table.width(); ++x) {
                const QRgb pixel = table.pixel(x, y);
                QVERIFY(pixel == qRgb(0, 0, 0) || pixel == qRgb(255, 255, 255));
                black += pixel == qRgb(0, 0, 0);
            }
        }
        // Mostly paper, with the grid and 46 cells of text on it.
        QVERIFY(black > table.width() * table.height() / 20);
        QVERIFY(black < table.width() * table.height() / 3);
        QCOMPARE(table.pixel(0, 0), qRgb(255, 255, 255));
    }
}

void TestArtwork::glyphAndIconSizes_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");

    QTest::newRow("simphira") << ":/glyphs/simphira.png" << QSize(87, 22);
    QTest::newRow("simpkata") << ":/glyphs/simpkata.png" << QSize(86, 22);
    for (const char *strip : {"advmode", "exit", "about", "tables", "search", "play", "stop"})
        QTest::addRow("%s", strip) << QStringLiteral(":/glyphs/%1.png").arg(QLatin1String(strip)) << QSize(32, 16);
    QTest::newRow("application icon") << ":/icons/torvelin.png" << QSize(32, 32);
    QTest::newRow("logo") << ":/icons/logo.png" << QSize(132, 60);
}

void TestArtwork::glyphAndIconSizes()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    const QImage image = loadArtwork(path);
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), size);
    // Drawn on whatever lies beneath: the corners are see-through.
    QVERIFY(image.hasAlphaChannel());
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
}

void TestArtwork::windowsIcon()
{
    QFile file(QStringLiteral(":/icons/torvelin.ico"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray ico = file.readAll();
    // One image of 32 x 32 at 8 bits per pixel: the 256-colour form.
    QCOMPARE(ico.left(6), QByteArray("\0\0\1\0\1\0", 6));
    QCOMPARE(quint8(ico[6]), quint8(32));
    QCOMPARE(quint8(ico[7]), quint8(32));
    QCOMPARE(quint8(ico[12]), quint8(8));
    const QImage image = QImage::fromData(ico, "ico");
    QVERIFY(!image.isNull()); // Qt's own reader accepts it
    QCOMPARE(image.size(), QSize(32, 32));
}

void TestArtwork::desktopIcons_data()
{
    QTest::addColumn<int>("size");
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        QTest::addRow("%dx%d", size, size) << size;
}

void TestArtwork::desktopIcons()
{
    QFETCH(int, size);
    const QString path = QFINDTESTDATA(
        QStringLiteral("../resources/hicolor/%1x%1/apps/torvelin.png").arg(size));
    QVERIFY(!path.isEmpty());
    const QImage image(path);
    QCOMPARE(image.size(), QSize(size, size));
    QVERIFY(image.hasAlphaChannel());
}

void TestArtwork::startUpSetReadsNoPackedPicture()
{
    // The main window's pictures come from the start-up set alone: reading
    // them leaves the packed pictures unregistered, so start-up pages in
    // none of them.  The first picture beyond the set registers them.
    const QString kana = QStringLiteral(":/kana/hira/05.png");
    for (const char *path : {":/bitmaps/SFONDO.bmp", ":/glyphs/simphira.png", ":/glyphs/exit.png",
                             ":/icons/torvelin.png", ":/icons/torvelin@2x.png"}) {
        QVERIFY2(!readArtwork(QLatin1StringView(path)).isNull(), path);
        QVERIFY2(!QResource(kana).isValid(), path);
    }
    QVERIFY(!readArtwork(QStringLiteral(":/glyphs/play.png")).isNull());
    QVERIFY(QResource(kana).isValid());
    QVERIFY(!readArtwork(kana).isNull());
}

void TestArtwork::everyPictureHasItsDoubleSize()
{
    // Every compiled-in picture but the Windows icon comes with a double
    // size for 200 % displays, in the same colour format.
    int checked = 0;
    QVERIFY(openArtworkFile());
    for (const QString folder : {":/bitmaps", ":/glyphs", ":/icons", ":/kana"}) {
        QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (path.contains(QLatin1String("@2x")) || path.contains(QLatin1String("@4x"))
                || path.endsWith(QLatin1String(".ico")))
                continue;
            const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
            const QString doubled = path.left(dot) + QLatin1String("@2x") + path.mid(dot);
            const QImage single(path), twice(doubled);
            QVERIFY2(!twice.isNull(), qPrintable(doubled));
            QCOMPARE(twice.size(), single.size() * 2);
            QCOMPARE(twice.format(), single.format());
            ++checked;
        }
    }
    // The kana, the named bitmaps and the dark wallpaper, the glyphs, the icons.
    QCOMPARE(checked, 2 * 46 + 5 + 1 + 9 + 2);
}

void TestArtwork::unpackedPicturesMatchTheirOriginals()
{
    // Each picture under :/unpacked/ is the picture it is named after,
    // read as the program reads it: a twin the build failed to remake after
    // its PNG or BMP changed would show the old picture at start.
    const QString suffix = QStringLiteral(".unpacked");
    QStringList checked;
    QVERIFY(openArtworkFile());
    QDirIterator it(QStringLiteral(":/unpacked"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString unpacked = it.next();
        QVERIFY2(unpacked.endsWith(suffix), qPrintable(unpacked));
        const QString original = QLatin1String(":/") + unpacked.mid(int(qstrlen(":/unpacked/"))).chopped(suffix.size());
        QImageReader reader(original, original.section(QLatin1Char('.'), -1).toLatin1());
        reader.setAutoDetectImageFormat(false);
        QImage expected = reader.read();
        QVERIFY2(!expected.isNull(), qPrintable(original));
        expected.setDevicePixelRatio(1.0);

        const QResource resource(unpacked);
        QCOMPARE(resource.compressionAlgorithm(), QResource::NoCompression);
        const QImage stored = UnpackedPicture::decode(resource.data(), resource.size());
        QVERIFY2(!stored.isNull(), qPrintable(unpacked));
        QCOMPARE(stored.format(), expected.format());
        QCOMPARE(stored.colorTable(), expected.colorTable());
        QCOMPARE(stored, expected);
        // The program's own reading takes the unpacked one, where it lies.
        const QImage read = readArtwork(original);
        QCOMPARE(read, expected);
        QCOMPARE(read.constBits(), stored.constBits());
        checked.append(original);
    }
    // The main window's wallpaper, its seven glyphs and the window icon in
    // both sizes.
    QCOMPARE(checked.size(), 10);
    QVERIFY(checked.contains(QStringLiteral(":/bitmaps/SFONDO.bmp")));
}

void TestArtwork::unpackedPictureRoundTrip_data()
{
    QTest::addColumn<QImage>("image");
    QTest::addColumn<int>("offset"); // where in a buffer the data lies

    QImage indexed(7, 3, QImage::Format_Indexed8); // lines padded to 8 bytes
    indexed.setColorTable({qRgb(10, 20, 30), qRgb(200, 100, 0), qRgb(1, 2, 3)});
    for (int y = 0; y < indexed.height(); ++y)
        for (int x = 0; x < indexed.width(); ++x)
            indexed.setPixel(x, y, uint((x + y) % 3));
    QImage argb(5, 2, QImage::Format_ARGB32);
    argb.fill(qRgba(255, 0, 0, 128));
    argb.setPixel(4, 1, qRgba(0, 0, 255, 0));

    QTest::newRow("indexed, aligned") << indexed << 0;
    QTest::newRow("indexed, unaligned") << indexed << 1;
    QTest::newRow("argb, aligned") << argb << 0;
    QTest::newRow("argb, unaligned") << argb << 3;
}

void TestArtwork::unpackedPictureRoundTrip()
{
    QFETCH(QImage, image);
    QFETCH(int, offset);
    const QByteArray encoded = UnpackedPicture::encode(image);
    // Compiled-in data need not lie on a 4-byte boundary; such a picture is
    // copied onto one rather than misread.
    QByteArray buffer(offset, '\0');
    buffer.append(encoded);
    const auto *data = reinterpret_cast<const uchar *>(buffer.constData()) + offset;
    const QImage decoded = UnpackedPicture::decode(data, encoded.size());
    QCOMPARE(decoded.format(), image.format());
    QCOMPARE(decoded.colorTable(), image.colorTable());
    QCOMPARE(decoded, image);
    const bool inPlace = decoded.constBits() > data && decoded.constBits() < data + encoded.size();
    QCOMPARE(inPlace, reinterpret_cast<quintptr>(data) % 4 == 0);
}

void TestArtwork::damagedUnpackedPicture_data()
{
    QTest::addColumn<QByteArray>("data");

    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::white);
    const QByteArray good = UnpackedPicture::encode(image);
    QVERIFY(!UnpackedPicture::decode(reinterpret_cast<const uchar *>(good.constData()), good.size()).isNull());

    QByteArray magic = good;
    magic[0] = 'X';
    QByteArray byteOrder = good;
    std::swap(byteOrder[4], byteOrder[7]);
    std::swap(byteOrder[5], byteOrder[6]);
    QByteArray format = good;
    format[20] = char(0x7f); // no such format
    QByteArray shortLines = good; // 4 bytes a line for 4 pixels of 4 bytes
    shortLines[16] = 4;
    shortLines.chop(4 * 12);
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("header only") << good.left(28);
    QTest::newRow("one byte short") << good.chopped(1);
    QTest::newRow("one byte over") << good + QByteArray(1, '\0');
    QTest::newRow("another magic") << magic;
    QTest::newRow("the other byte order") << byteOrder;
    QTest::newRow("unknown format") << format;
    QTest::newRow("lines too short for the width") << shortLines;
    QTest::newRow("a PNG") << QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(80, '\0');
}

void TestArtwork::damagedUnpackedPicture()
{
    QFETCH(QByteArray, data);
    QVERIFY(UnpackedPicture::decode(reinterpret_cast<const uchar *>(data.constData()), data.size()).isNull());
}

QTEST_MAIN(TestArtwork)
#include "tst_artwork.moc"
