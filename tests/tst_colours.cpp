// SPDX-License-Identifier: GPL-3.0-or-later
// The arithmetic of colours, without a widget or a display: the contrast
// ratio, the readable colour chosen against a background, and the colours
// an image holds.
#include "pictures/Colours.h"

#include <QImage>
#include <QTest>

#include <algorithm>

namespace {

double lowestContrast(const QColor &colour, const QList<QColor> &behind)
{
    double lowest = 21;
    for (const QColor &b : behind)
        lowest = std::min(lowest, Colours::contrast(colour, b));
    return lowest;
}

} // namespace

class TestColours : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void contrast_data();
    void contrast();
    void readableOn_data();
    void readableOn();
    void coloursOfAnArea();
};

void TestColours::contrast_data()
{
    QTest::addColumn<QColor>("a");
    QTest::addColumn<QColor>("b");
    QTest::addColumn<double>("ratio");

    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("white on black, the same") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    QTest::newRow("a colour on itself") << QColor(0x80, 0x40, 0x20) << QColor(0x80, 0x40, 0x20) << 1.0;
    // The guidelines' own figures: #777 on white just misses 4.5 : 1,
    // pure red on white is 4.0 : 1.
    QTest::newRow("grey 777 on white") << QColor(0x77, 0x77, 0x77) << QColor(Qt::white) << 4.478;
    QTest::newRow("red on white") << QColor(Qt::red) << QColor(Qt::white) << 3.998;
}

void TestColours::contrast()
{
    QFETCH(QColor, a);
    QFETCH(QColor, b);
    QFETCH(double, ratio);
    QVERIFY2(std::abs(Colours::contrast(a, b) - ratio) < 0.005, qPrintable(QString::number(Colours::contrast(a, b))));
}

void TestColours::readableOn_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QList<QColor>>("behind");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<bool>("kept");   // the colour itself comes back
    QTest::addColumn<bool>("darker"); // else: darker (or lighter) than it was

    const QList<QColor> pale{QColor(0xF4, 0xEE, 0xD8), QColor(0xE8, 0xE0, 0xC0)};
    const QList<QColor> dark{QColor(0x22, 0x27, 0x30), QColor(0x30, 0x36, 0x40)};
    QTest::newRow("readable already") << QColor(0x10, 0x10, 0x60) << pale << 4.5 << true << false;
    QTest::newRow("nothing behind") << QColor(Qt::yellow) << QList<QColor>() << 4.5 << true << false;
    QTest::newRow("red on the pale tile darkens") << QColor(Qt::red) << pale << 4.5 << false << true;
    QTest::newRow("red on the dark tile lightens") << QColor(Qt::red) << dark << 4.5 << false << false;
    QTest::newRow("thin letters want more") << QColor(0x00, 0x80, 0x40) << pale << 7.0 << false << true;
}

void TestColours::readableOn()
{
    QFETCH(QColor, colour);
    QFETCH(QList<QColor>, behind);
    QFETCH(double, ratio);
    QFETCH(bool, kept);
    QFETCH(bool, darker);

    const QColor readable = Colours::readableOn(colour, behind, ratio);
    if (kept) {
        QCOMPARE(readable, colour);
        return;
    }
    QVERIFY2(lowestContrast(readable, behind) >= ratio, qPrintable(readable.name()));
    QCOMPARE(readable.lightness() < colour.lightness(), darker);
    // Still the same hue: a red stays a red, only lighter or darker.
    QVERIFY(std::abs(readable.toHsl().hslHue() - colour.toHsl().hslHue()) <= 2);
}

void TestColours::coloursOfAnArea()
{
    // Left half red, right half blue, one green pixel in the red.
    QImage image(8, 4, QImage::Format_RGB32);
    image.fill(Qt::blue);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x)
            image.setPixelColor(x, y, Qt::red);
    }
    image.setPixelColor(1, 1, Qt::green);

    QList<QColor> whole = Colours::of(image);
    std::sort(whole.begin(), whole.end(), [](const QColor &a, const QColor &b) { return a.rgb() < b.rgb(); });
    QCOMPARE(whole, (QList<QColor>{Qt::blue, Qt::green, Qt::red}));
    QCOMPARE(Colours::of(image, QRect(4, 0, 4, 4)), QList<QColor>{Qt::blue});
    // An area reaching past the image is cut to it.
    QCOMPARE(Colours::of(image, QRect(6, 2, 10, 10)), QList<QColor>{Qt::blue});
}

QTEST_GUILESS_MAIN(TestColours)
#include "tst_colours.moc"
