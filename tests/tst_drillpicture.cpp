// SPDX-License-Identifier: GPL-3.0-or-later
// The drills show the kana stretched over a control of 136 x 120, more than
// twice the 60 x 60 picture's pixels.  Blown up from those pixels the kana
// looks soft; the control paints it from the sharper rendering instead.
// This test runs at the screen's usual scale and again with
// QT_SCALE_FACTOR=2, where the picture has 120 x 120 pixels and the control
// covers 272 x 240.
#include "PaintCounter.h"
#include "ProgramWindows.h"

#include "app/Startup.h"
#include "pictures/KanaPictures.h"
#include "ui/DrawKanaPicture.h"
#include "ui/ImageControl.h"

#include <QPainter>
#include <QTest>

using Script = KanaPictureSet::Script;
Q_DECLARE_METATYPE(Script)

// What is done to a control on screen.
enum class Change { NewPicture, Cleared, Stretched };
Q_DECLARE_METATYPE(Change)

namespace {

QImage rgb(const QImage &image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

// The mean squared step in grey from each pixel to its right and lower
// neighbours, over the pixels where either picture changes: a soft edge
// spreads one step over several small ones, whose squares add up to less.
double meanSquaredGradient(const QImage &picture, const QImage &other)
{
    const auto steps = [](const QImage &image, int x, int y) {
        const int here = qGray(image.pixel(x, y));
        const int across = here - qGray(image.pixel(x + 1, y));
        const int down = here - qGray(image.pixel(x, y + 1));
        return across * across + down * down;
    };
    qint64 sum = 0;
    qint64 changing = 0;
    for (int y = 0; y + 1 < picture.height(); ++y) {
        for (int x = 0; x + 1 < picture.width(); ++x) {
            const int step = steps(picture, x, y);
            if (step == 0 && steps(other, x, y) == 0)
                continue;
            sum += step;
            ++changing;
        }
    }
    return changing == 0 ? 0.0 : double(sum) / double(changing);
}

// The pixels visibly off white: the kana and its glow.
QRect ink(const QImage &picture)
{
    QRect box;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (qGray(picture.pixel(x, y)) < 240)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

QRgb darkest(const QImage &picture)
{
    QRgb found = qRgb(255, 255, 255);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (qGray(picture.pixel(x, y)) < qGray(found))
                found = picture.pixel(x, y);
        }
    }
    return found;
}

int colourDistance(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

QString describe(QRect box)
{
    return QStringLiteral("%1,%2 %3x%4").arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height());
}

} // namespace

class TestDrillPicture : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void sharperThanTheStretchedPicture_data();
    void sharperThanTheStretchedPicture();
    void paintsFromTheSourceThatCoversIt();
    void changeRepaints_data();
    void changeRepaints();
};

void TestDrillPicture::initTestCase()
{
    setUpApplication();
}

void TestDrillPicture::sharperThanTheStretchedPicture_data()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<Script>("script");
    QTest::addColumn<int>("index");

    // Round kana and straight ones, small and large, from several rows (and
    // so several row colours, light and dark).
    for (const int i : {0, 6, 17, 22, 44, 45}) {
        QTest::addRow("hiragana %s", HiraRomaji[i].data())
                << Window::HiraganaDrill << "IraImg" << Script::Hiragana << i;
        QTest::addRow("katakana %s", KataRomaji[i].data())
                << Window::KatakanaDrill << "KataImg" << Script::Katakana << i;
    }
}

void TestDrillPicture::sharperThanTheStretchedPicture()
{
    QFETCH(Window, window);
    QFETCH(QString, control);
    QFETCH(Script, script);
    QFETCH(int, index);

    OpenedWindow opened(window);
    QVERIFY(opened.exposed());
    auto *image = opened.get<ImageControl>(qPrintable(control));
    QVERIFY(image);
    QVERIFY(image->stretch());
    DrawKanaPicture(KanaPictureSet::of(script), index, image);

    // What the control holds is still the picture at the screen's scale.
    const qreal ratio = qGuiApp->devicePixelRatio();
    QCOMPARE(image->picture().size(), QSize(60, 60) * ratio);

    const QImage shown = rgb(image->grab().toImage());
    QCOMPARE(shown.size(), image->size() * ratio);
    // The same bitmap as the control always painted it: stretched smoothly.
    QImage plain(shown.size(), QImage::Format_RGB32);
    {
        QPainter painter(&plain);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(plain.rect(), rgb(image->picture()));
    }

    const double sharp = meanSquaredGradient(shown, plain);
    const double soft = meanSquaredGradient(plain, shown);
    QVERIFY2(sharp > 1.6 * soft, qPrintable(QStringLiteral("%1 against %2, %3 x")
                                                    .arg(sharp)
                                                    .arg(soft)
                                                    .arg(sharp / soft)));

    // The same kana in the same place and colour.
    const QRect shownInk = ink(shown);
    const QRect plainInk = ink(plain);
    const int slack = qCeil(2 * ratio);
    QVERIFY2(std::abs(shownInk.left() - plainInk.left()) <= slack
                     && std::abs(shownInk.top() - plainInk.top()) <= slack
                     && std::abs(shownInk.right() - plainInk.right()) <= slack
                     && std::abs(shownInk.bottom() - plainInk.bottom()) <= slack,
             qPrintable(describe(shownInk) + QLatin1String(" against ") + describe(plainInk)));
    QVERIFY2(colourDistance(darkest(shown), darkest(plain)) <= 24,
             qPrintable(QStringLiteral("darkest %1 against %2")
                                .arg(darkest(shown) & 0xffffff, 6, 16)
                                .arg(darkest(plain) & 0xffffff, 6, 16)));
}

void TestDrillPicture::paintsFromTheSourceThatCoversIt()
{
    // A red bitmap with a blue "sharper" rendering four times its size tells
    // which of the two a control painted from.
    const qreal ratio = qGuiApp->devicePixelRatio();
    QImage bitmap(QSize(60, 60) * ratio, QImage::Format_RGB32);
    bitmap.setDevicePixelRatio(ratio);
    bitmap.fill(Qt::red);
    QImage sharper(240, 240, QImage::Format_RGB32);
    sharper.fill(Qt::blue);

    ImageControl control;
    control.setStretch(true);
    control.setPicture(bitmap, QStringLiteral("test"), sharper);
    QCOMPARE(control.picture(), bitmap);

    // Stretched over more pixels than the bitmap has: the sharper source.
    control.resize(136, 120);
    QCOMPARE(rgb(control.grab().toImage()).pixel(60, 60), qRgb(0, 0, 255));
    // Within the bitmap's own pixels: the bitmap is enough.
    control.resize(50, 40);
    QCOMPARE(rgb(control.grab().toImage()).pixel(20, 20), qRgb(255, 0, 0));
    // Unstretched it shows its bitmap at its own size, as ever.
    control.setStretch(false);
    control.resize(136, 120);
    const QImage unstretched = rgb(control.grab().toImage());
    QCOMPARE(unstretched.pixel(20, 20), qRgb(255, 0, 0));
}

void TestDrillPicture::changeRepaints_data()
{
    QTest::addColumn<Change>("change");

    QTest::newRow("a new picture") << Change::NewPicture;
    QTest::newRow("cleared") << Change::Cleared;
    QTest::newRow("stretched") << Change::Stretched;
}

// A grab paints the control afresh, whatever reached the screen; only a
// paint the control receives shows that the change itself got there.
void TestDrillPicture::changeRepaints()
{
    QFETCH(Change, change);

    QWidget window;
    window.resize(200, 200);
    auto *control = new ImageControl(&window);
    control->setGeometry(8, 8, 136, 120);
    DrawKanaPicture(KanaPictureSet::hiragana(), 0, control);
    PaintCounter counter(control);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(counter.paints() > 0);
    const int shown = counter.paints();

    switch (change) {
    case Change::NewPicture:
        DrawKanaPicture(KanaPictureSet::hiragana(), 1, control);
        break;
    case Change::Cleared:
        control->clear();
        break;
    case Change::Stretched:
        control->setStretch(true);
        break;
    }
    QTRY_VERIFY(counter.paints() > shown);
}

QTEST_MAIN(TestDrillPicture)
#include "tst_drillpicture.moc"
