// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fonts.h"
#include "Output.h"
#include "Palette.h"
#include "Pictures.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int Tile = 300;

// The colours of one look of the tile.
struct Scheme
{
    QColor field;
    QColor fill;
    QColor outline;
};

// The pale tile every window has always had.
const Scheme Light{QColor(0xE2, 0xE7, 0xF1), QColor(0xCD, 0xD6, 0xE1), Qt::white};
// The same shapes for a dark desktop: a slate field, the shapes a shade
// lighter with a faint rim.  Every colour stays dark enough for light text
// to keep a contrast of well over 4.5 : 1 anywhere on the tile.
const Scheme Dark{QColor(0x22, 0x27, 0x30), QColor(0x2D, 0x34, 0x40), QColor(0x3E, 0x47, 0x56)};

struct Shape
{
    char16_t kana;
    QPointF centre; // at scale 1
    qreal degrees;  // clockwise tilt
};

// The heads of the eleven gojuon rows, placed by hand rather than by a
// random generator: the tile is the backdrop of every window, so the layout
// is chosen once, looked at, and kept.  Every centre stays at least 32
// pixels from the edges, so no shape reaches the tile's border and repeated
// tiles join without a seam.
constexpr Shape Shapes[] = {
    {u'ア', {46, 44}, -10},  {u'カ', {150, 36}, 8},   {u'サ', {252, 50}, -6},
    {u'タ', {84, 120}, 12},  {u'ナ', {172, 126}, -14}, {u'ン', {262, 112}, -7},
    {u'マ', {40, 196}, -8},  {u'ヤ', {130, 204}, 5},  {u'ハ', {232, 194}, 9},
    {u'ワ', {76, 264}, 10},  {u'ラ', {212, 266}, -11},
};

constexpr qreal ShapeSize = 37;   // the glyph's larger dimension
constexpr qreal Swell = 3.5;      // rounds and fattens the strokes
constexpr qreal Outline = 1.5;    // the white rim around each shape

QImage drawWallpaper(const Fonts &fonts, const Scheme &scheme, int scale)
{
    QImage tile(Tile * scale, Tile * scale, QImage::Format_RGB32);
    tile.fill(scheme.field);
    QPainter p(&tile);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    for (const Shape &shape : Shapes) {
        const QPainterPath outline = Fonts::outline(fonts.rounded, QString(QChar(shape.kana)));
        const QRectF box = outline.boundingRect();
        const QPainterPath glyph =
            centredOn(outline, QPointF(), ShapeSize / std::max(box.width(), box.height()));
        p.save();
        p.translate(shape.centre);
        p.rotate(shape.degrees);
        // A wide round pen in the outline colour first, then the fill
        // colour's narrower one over it: what is left of the first is the
        // outline.
        p.setPen(QPen(scheme.outline, Swell + 2 * Outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(scheme.outline);
        p.drawPath(glyph);
        p.setPen(QPen(scheme.fill, Swell, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(scheme.fill);
        p.drawPath(glyph);
        p.restore();
    }
    p.end();
    return toIndexed8(tile);
}

} // namespace

void writeWallpaper(Output &out, const Fonts &fonts)
{
    out.saveWithDouble(QStringLiteral("bitmaps/SFONDO.bmp"),
                       [&](int scale) { return drawWallpaper(fonts, Light, scale); });
    out.saveWithDouble(QStringLiteral("bitmaps/SFONDO-DARK.bmp"),
                       [&](int scale) { return drawWallpaper(fonts, Dark, scale); });
}
