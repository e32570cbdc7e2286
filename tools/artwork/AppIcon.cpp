// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fonts.h"
#include "IcoFile.h"
#include "Output.h"
#include "Pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

// The program's motif: a vermilion tile like a name seal, bearing a white
// あ, the first kana a learner meets.  It is drawn for each size rather than
// shrunk from a big one: small sizes get whole-pixel margins, a relatively
// bolder kana and no corner letter, which would only be a smudge there.
void drawTile(QPainter &p, const Fonts &fonts, QRectF area)
{
    const qreal size = area.width();
    const bool small = size < 40;
    // Edges on whole pixels, the outline on half pixels.
    const qreal margin = size <= 16 ? 0 : std::round(size / 16);
    const QRectF tile = area.adjusted(margin, margin, -margin, -margin);
    const qreal radius = std::max(2.0, std::round(size * 0.18));

    QLinearGradient fill(tile.topLeft(), tile.bottomLeft());
    fill.setColorAt(0, QColor(0xE2, 0x58, 0x44));
    fill.setColorAt(1, QColor(0xA8, 0x26, 0x22));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x6E, 0x16, 0x14));
    p.drawRoundedRect(tile, radius, radius);
    p.setBrush(fill);
    const qreal rim = std::max(1.0, std::round(size / 48));
    p.drawRoundedRect(tile.adjusted(rim, rim, -rim, -rim), radius - rim, radius - rim);
    if (!small) { // a light inner line, as on a pressed seal
        p.setPen(QPen(QColor(255, 255, 255, 70), std::round(size / 64)));
        p.setBrush(Qt::NoBrush);
        const qreal inset = std::round(size * 0.08) + 0.5;
        p.drawRoundedRect(tile.adjusted(inset, inset, -inset, -inset), radius * 0.6, radius * 0.6);
    }

    // Below 25 pixels the Mincho's thin strokes and hooks blur into a
    // smudge; the rounded face's even strokes still read as あ there.
    const bool tiny = size < 25;
    QPainterPath kana;
    kana.addText(0, 0, Fonts::font(tiny ? fonts.rounded : fonts.mincho, 1000), QStringLiteral("あ"));
    const QRectF box = kana.boundingRect();
    const qreal height = tile.height() * (tiny ? 0.8 : small ? 0.72 : 0.58);
    const qreal unitsPerPixel = box.height() / height;
    // Thin strokes are widened, by a larger share of a pixel at the small
    // sizes, where a Mincho stroke is under a pixel wide.
    const qreal embolden = tiny ? 0.3 : small ? 0.9 : size / 40;
    p.save();
    // Where the corner letter is drawn, the kana moves up and left for it.
    p.translate(tile.center() + (small ? QPointF() : QPointF(-0.07, -0.06) * tile.width()));
    p.scale(1 / unitsPerPixel, 1 / unitsPerPixel);
    p.translate(-box.center());
    p.setPen(QPen(Qt::white, embolden * unitsPerPixel, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    p.drawPath(kana);
    p.restore();

    if (!small) { // the romaji in the corner: kana and their reading
        QPainterPath letter;
        letter.addText(0, 0, Fonts::font(fonts.sans, 1000, true), QStringLiteral("a"));
        const QRectF lbox = letter.boundingRect();
        const qreal lh = tile.height() * 0.17;
        p.save();
        p.translate(tile.right() - tile.width() * 0.21, tile.bottom() - tile.height() * 0.22);
        p.scale(lh / lbox.height(), lh / lbox.height());
        p.translate(-lbox.center());
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xFF, 0xE6, 0xB0));
        p.drawPath(letter);
        p.restore();
    }
}

QImage drawIcon(const Fonts &fonts, int size)
{
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing);
    drawTile(p, fonts, QRectF(0, 0, size, size));
    p.end();
    return icon.convertToFormat(QImage::Format_ARGB32);
}

// The About box's logo: the tile with the program's name beside it.
QImage drawLogo(const Fonts &fonts, int scale)
{
    constexpr int Width = 132, Height = 60, Tile = 52;
    QImage logo(Width * scale, Height * scale, QImage::Format_ARGB32_Premultiplied);
    logo.fill(Qt::transparent);
    QPainter p(&logo);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    const qreal top = (Height - Tile) / 2.0;
    drawTile(p, fonts, QRectF(2, top, Tile, Tile));

    // The name fills the width left beside the tile.
    const QRectF textArea(Tile + 6, 0, Width - Tile - 8, Height);
    QPainterPath name;
    name.addText(0, 0, Fonts::font(fonts.serif, 1000, true), QStringLiteral("Torvelin"));
    const QRectF box = name.boundingRect();
    const qreal factor = textArea.width() / box.width();
    p.save();
    p.translate(textArea.left(), Height * 0.56);
    p.scale(factor, factor);
    p.translate(-box.left(), 0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x7A, 0x1C, 0x18));
    p.drawPath(name);
    p.restore();

    QPainterPath tagline;
    tagline.addText(0, 0, Fonts::font(fonts.mincho, 1000), QStringLiteral("ひらがな・カタカナ"));
    const QRectF tbox = tagline.boundingRect();
    const qreal tfactor = textArea.width() / tbox.width();
    p.save();
    p.translate(textArea.left(), Height * 0.56 + 12);
    p.scale(tfactor, tfactor);
    p.translate(-tbox.left(), 0);
    p.setBrush(QColor(0x50, 0x50, 0x58));
    p.setPen(QPen(QColor(0x50, 0x50, 0x58), 0.3 / tfactor));
    p.drawPath(tagline);
    p.restore();
    p.end();
    return logo.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

void writeAppIcons(Output &out, const Fonts &fonts)
{
    out.saveWithDouble(QStringLiteral("icons/torvelin.png"),
                       [&](int scale) { return drawIcon(fonts, 32 * scale); });
    out.saveWithDouble(QStringLiteral("icons/logo.png"),
                       [&](int scale) { return drawLogo(fonts, scale); });
    // The Windows executable's icon.  It has no double size: Windows reads
    // it from the executable, never the program from its resources.
    out.saveBytes(icoFile(drawIcon(fonts, 32)), QStringLiteral("icons/torvelin.ico"));
    // The desktop icons are not compiled in, so they have no double size:
    // the desktop picks the size it needs from these.
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        out.save(drawIcon(fonts, size), QStringLiteral("hicolor/%1x%1/apps/torvelin.png").arg(size));
}
