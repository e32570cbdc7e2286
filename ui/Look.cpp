// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Look.h"

#include "pictures/Artwork.h"
#include "pictures/NamedBitmaps.h"
#include "ui/KeptColours.h"
#include "ui/ShadowLabel.h"

#include <QApplication>
#include <QEvent>
#include <QPalette>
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
// Pure red on the dark tile reads as a dull brown; a lighter red keeps the
// hint unmistakable and legible.
constexpr QRgb LightMark = qRgb(255, 0, 0);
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

QColor onButton(QColor lightColour)
{
    const QPalette desktop = QApplication::palette();
    if (of(desktop) == Kind::Light)
        return lightColour;
    const QColor button = desktop.color(QPalette::Button);
    QColor colour = lightColour.toHsl();
    while (contrast(colour, button) < 4.5 && colour.lightness() < 255)
        colour.setHsl(colour.hslHue(), colour.hslSaturation(), std::min(255, colour.lightness() + 8));
    return colour.toRgb();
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
