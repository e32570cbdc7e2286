// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Look.h"

#include "pictures/Artwork.h"
#include "pictures/Colours.h"
#include "pictures/NamedBitmaps.h"
#include "ui/KeptColours.h"
#include "ui/ShadowLabel.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPalette>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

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
    return Colours::of(face, face.rect().adjusted(4, 4, -4, -4));
}

QColor onButton(QColor lightColour, QSize buttonSize)
{
    return Colours::readableOn(lightColour, buttonFace(buttonSize));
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

} // namespace Look
