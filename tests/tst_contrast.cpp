// SPDX-License-Identifier: GPL-3.0-or-later
// Every text the program colours itself, measured as drawn: under the
// light and the dark look, qt6ct's schemes and each style, its pixels keep a
// contrast of at least 4.5 : 1 to the face drawn behind them.
#include "Qt6ctSchemes.h"
#include "UnkeptProgress.h"
#include "app/AboutUnt.h"
#include "modes/DrillAnswerPad.h"
#include "modes/SimpleHiraModeUnt.h"
#include "pictures/Colours.h"
#include "rules/DrillState.h"
#include "rules/KanaRandom.h"
#include "ui/ColouredCaptionButton.h"
#include "ui/FlatButton.h"
#include "ui/ImageControl.h"
#include "ui/Look.h"
#include "speech/Voice.h"

#include <QApplication>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// A window drawn twice, with a text and without it, and where the text is.
struct Drawn
{
    QImage with;
    QImage without;
    QRect area;
};

QImage grabbed(QWidget *widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// A text inside a picture, on a plain face: blanked by painting the area in
// its commonest colour, which is the face's.
Drawn byFace(QWidget *window, QWidget *picture, QRect area)
{
    const QImage with = grabbed(window);
    area = QRect(picture->mapTo(window, area.topLeft()), area.size()) & with.rect();
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[with.pixel(x, y)];
    }
    QRgb face = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > counts.value(face))
            face = it.key();
    }
    QImage without = with;
    without.fill(face);
    return {with, without, area};
}

// A button's or a label's caption: blanked by taking its text away.
template<class T>
Drawn byBlanking(QWidget *window, T *text)
{
    const QImage with = grabbed(window);
    const QString caption = text->text();
    text->setText(QString());
    const QImage without = grabbed(window);
    text->setText(caption);
    return {with, without, QRect(text->mapTo(window, QPoint(0, 0)), text->size())};
}

// The text's pixels are those it changes.  Its colour is the one of them that
// stands out most from the pixel behind it (the edges of the letters are
// blends); the result is that colour's lowest contrast to any pixel behind
// the letters.  0 when nothing was drawn.
double drawnContrast(const Drawn &drawn)
{
    const QRect area = drawn.area & drawn.with.rect();
    QColor text;
    double strongest = 0;
    QRect letters;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor a = drawn.with.pixelColor(x, y);
            const QColor b = drawn.without.pixelColor(x, y);
            if (a == b)
                continue;
            letters |= QRect(x, y, 1, 1);
            if (const double c = Colours::contrast(a, b); c > strongest) {
                strongest = c;
                text = a;
            }
        }
    }
    if (!text.isValid())
        return 0;
    double lowest = 21;
    for (int y = letters.top(); y <= letters.bottom(); ++y) {
        for (int x = letters.left(); x <= letters.right(); ++x)
            lowest = std::min(lowest, Colours::contrast(text, drawn.without.pixelColor(x, y)));
    }
    return lowest;
}

// A hiragana drill with a kana drawn, so that the hint button is enabled,
// and with a wrong answer and the hint taken, when asked, so that each
// counter counts and an answer wears the hint's red.
std::unique_ptr<QWidget> drill(bool hinted)
{
    KanaRandom::seed(7);
    auto drill = std::make_unique<TSimpleHiraModeFrm>(Voice::program(), unkeptProgress());
    drill->setAttribute(Qt::WA_DeleteOnClose, false);
    drill->show();
    drill->findChild<QPushButton *>(QStringLiteral("Reset"))->click();
    if (hinted) {
        const int shown = SimpleHiraModeState().TargetIdx();
        drill->findChild<QAbstractButton *>(DrillAnswerPad::buttonName((shown + 1) % KanaCount))->click();
        drill->findChild<QPushButton *>(QStringLiteral("TakeHint"))->click();
    }
    return drill;
}

std::unique_ptr<QWidget> freshDrill()
{
    return drill(false);
}

std::unique_ptr<QWidget> hintedDrill()
{
    return drill(true);
}

using Measure = std::function<Drawn(QWidget *window)>;

struct Element
{
    const char *name;
    std::function<std::unique_ptr<QWidget>()> open;
    Measure measure;
};

template<class T>
Measure caption(const char *name)
{
    return [name](QWidget *window) {
        return byBlanking(window, window->findChild<T *>(QLatin1StringView(name)));
    };
}

// The logo's name stands above its baseline at 56 % of the height, the line
// of scripts below it; both right of the tile (see tools/artwork).
Measure logoText(bool wordmark)
{
    return [wordmark](QWidget *window) {
        auto *logo = window->findChild<ImageControl *>(QStringLiteral("ProgramIcon"));
        const int split = logo->height() * 58 / 100;
        const int left = logo->width() * 58 / 132;
        const QRect area = wordmark ? QRect(left, 0, logo->width() - left, split)
                                    : QRect(left, split, logo->width() - left, logo->height() - split);
        return byFace(window, logo, area);
    };
}

const Element Elements[] = {
    {"hint button caption", freshDrill, caption<ColouredCaptionButton>("TakeHint")},
    {"Wrong counter", hintedDrill, caption<QLabel>("Wrong")},
    {"Hint counter", hintedDrill, caption<QLabel>("Hint")},
    {"Right counter", hintedDrill, caption<QLabel>("Right")},
    {"answer caption", hintedDrill,
     [](QWidget *window) {
         // One that is not marked.
         const int hinted = SimpleHiraModeState().TargetIdx();
         const QString other = DrillAnswerPad::buttonName(hinted == 0 ? 1 : 0);
         return byBlanking(window, window->findChild<FlatButton *>(other));
     }},
    {"hint mark", hintedDrill,
     [](QWidget *window) {
         for (FlatButton *button : window->findChildren<FlatButton *>()) {
             if (button->textColor() == Look::captions().mark)
                 return byBlanking(window, button);
         }
         return Drawn{};
     }},
    {"About wordmark", [] { return std::make_unique<TAboutBox>(); }, logoText(true)},
    {"About subtitle", [] { return std::make_unique<TAboutBox>(); }, logoText(false)},
};

// The desktops: a style's own palette, and qt6ct's schemes, light and dark
// ("dusk" is a light one with a mid-grey button face).
const char *const Schemes[] = {"style's own", "simple", "darker", "dusk", "waves", "ia_ora"};

} // namespace

class TestContrast : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanupTestCase();
    void textStandsOut_data();
    void textStandsOut();

private:
    double m_lowest = 21;
    QString m_lowestWhere;
};

void TestContrast::cleanupTestCase()
{
    qInfo("lowest contrast of a text as drawn: %.2f (%s)", m_lowest, qPrintable(m_lowestWhere));
}

void TestContrast::textStandsOut_data()
{
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<QString>("style");
    QTest::addColumn<int>("element");
    for (const char *scheme : Schemes) {
        for (const QString &style : {QStringLiteral("Fusion"), QStringLiteral("Windows")}) {
            for (int e = 0; e < int(std::size(Elements)); ++e) {
                QTest::addRow("%s, %s, %s", scheme, qPrintable(style), Elements[e].name)
                        << QString::fromLatin1(scheme) << style << e;
            }
        }
    }
}

void TestContrast::textStandsOut()
{
    QFETCH(QString, scheme);
    QFETCH(QString, style);
    QFETCH(int, element);

    QVERIFY(QApplication::setStyle(style));
    const QPalette palette = scheme == QLatin1String("style's own") ? QApplication::style()->standardPalette()
                                                                    : qt6ctScheme(scheme);
    QVERIFY2(palette.resolveMask() != 0 || scheme == QLatin1String("style's own"), "no such qt6ct scheme");
    QApplication::setPalette(palette);
    QCoreApplication::processEvents();

    const Element &which = Elements[element];
    const std::unique_ptr<QWidget> window = which.open();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const double ratio = drawnContrast(which.measure(window.get()));
    const QString where = QStringLiteral("%1, %2, %3").arg(scheme, style, QLatin1String(which.name));
    QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1: %2 : 1").arg(where).arg(ratio, 0, 'f', 2)));
    if (ratio < m_lowest) {
        m_lowest = ratio;
        m_lowestWhere = where;
    }
}

QTEST_MAIN(TestContrast)
#include "tst_contrast.moc"
