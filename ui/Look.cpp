// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Look.h"

#include "pictures/Artwork.h"
#include "pictures/NamedBitmaps.h"
#include "ui/KeptColours.h"
#include "ui/ShadowLabel.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPalette>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

// The dark tile's field (see tools/artwork); Classic Mode's group box wears it
// too, as it wears the light field in the light look.
constexpr QRgb DarkField = qRgb(0x22, 0x27, 0x30);
// Light captions on the dark tile, with a black shadow that lifts them off it.
constexpr QRgb DarkText = qRgb(0xF2, 0xF4, 0xF8);
constexpr QRgb DarkShadow = qRgb(0x00, 0x00, 0x00);
// The hint's red: pure red stands too faintly on the pale tile, and on the
// dark tile it reads as a dull brown.  The light mark is the red darkened
// until it reads at 4.5 : 1 on every colour of the pale tile; the dark one is
// lightened for the dark tile.
constexpr QRgb LightMark = qRgb(0xB0, 0x00, 0x00);
constexpr QRgb DarkMark = qRgb(0xFF, 0x6B, 0x6B);

double linear(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor &colour)
{
    return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green())
            + 0.0722 * linear(colour.blue());
}

} // namespace

namespace Look {

Kind of(const QPalette &palette)
{
    return palette.color(QPalette::Window).lightness() > palette.color(QPalette::WindowText).lightness()
            ? Kind::Light
            : Kind::Dark;
}

Kind current()
{
    return of(QApplication::palette());
}

QImage wallpaper(Kind kind)
{
    if (kind == Kind::Light)
        return namedBitmap(u"sfondo");
    return loadArtwork(QStringLiteral(":/bitmaps/SFONDO-DARK.bmp"));
}

namespace {

// Every colour of an image, or of an area of it, once each.
QList<QColor> coloursOf(const QImage &image, QRect area)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    area = area.isNull() ? rgb.rect() : area & rgb.rect();
    QSet<QRgb> seen;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x)
            seen.insert(line[x]);
    }
    QList<QColor> colours;
    colours.reserve(seen.size());
    for (const QRgb c : seen)
        colours.append(QColor(c));
    return colours;
}

} // namespace

Captions captions()
{
    const QPalette desktop = QApplication::palette();
    if (of(desktop) == Kind::Light)
        return {desktop.color(QPalette::WindowText), desktop.color(QPalette::Light), QColor(LightMark)};
    return {QColor(DarkText), QColor(DarkShadow), QColor(DarkMark)};
}

QColor field(QColor lightField)
{
    return current() == Kind::Light ? lightField : QColor(DarkField);
}

QColor readableOn(QColor colour, const QList<QColor> &behind, double ratio)
{
    if (behind.isEmpty())
        return colour;
    const auto lowest = [&behind](const QColor &c) {
        double ratio = 21;
        for (const QColor &b : behind)
            ratio = std::min(ratio, contrast(c, b));
        return ratio;
    };
    if (lowest(colour) >= ratio)
        return colour;
    // Away from the background first: lighter on a dark one, darker on a
    // light one; a mid-grey may leave room only the other way.
    double mean = 0;
    for (const QColor &b : behind)
        mean += luminance(b) / behind.size();
    const int first = mean < 0.18 ? 8 : -8;
    QColor best = colour;
    for (const int step : {first, -first}) {
        QColor c = colour.toHsl();
        while (lowest(c) < ratio && c.lightness() > 0 && c.lightness() < 255)
            c.setHsl(c.hslHue(), c.hslSaturation(), std::clamp(c.lightness() + step, 0, 255));
        if (lowest(c) >= ratio)
            return c.toRgb();
        if (lowest(c) > lowest(best))
            best = c.toRgb();
    }
    return best;
}

QList<QColor> buttonFace(QSize size)
{
    // The style's own drawing of a push button, for its face is not the
    // palette's button colour: Fusion shades it in a lighter gradient.
    QImage face(size, QImage::Format_RGB32);
    const QPalette desktop = QApplication::palette();
    face.fill(desktop.color(QPalette::Window));
    QStyleOptionButton option;
    option.rect = face.rect();
    option.palette = desktop;
    option.state = QStyle::State_Enabled | QStyle::State_Raised | QStyle::State_Active;
    {
        QPainter painter(&face);
        QApplication::style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter);
    }
    // Where a caption goes: clear of the frame and the rounded corners.
    return coloursOf(face, face.rect().adjusted(4, 4, -4, -4));
}

QColor onButton(QColor lightColour, QSize buttonSize)
{
    return readableOn(lightColour, buttonFace(buttonSize));
}

void colourCaption(QWidget *caption)
{
    const bool shadowed = qobject_cast<ShadowLabel *>(caption);
    KeptColours::keep(caption, [shadowed] {
        // Asked again at each change, so the colours are those of the look
        // the desktop has then.
        const Captions colours = captions();
        QList<KeptColours::Colour> kept = KeptColours::whileEnabled(QPalette::WindowText, colours.text)
                + KeptColours::whileEnabled(QPalette::ButtonText, colours.text);
        if (shadowed)
            kept += KeptColours::whileEnabled(QPalette::Light, colours.shadow);
        return kept;
    });
}

bool isPaletteChange(const QEvent *event)
{
    return event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange;
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace Look
