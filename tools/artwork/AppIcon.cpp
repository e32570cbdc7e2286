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
    const QPainterPath kana = Fonts::outline(tiny ? fonts.rounded : fonts.mincho, QStringLiteral("あ"));
    const qreal height = tile.height() * (tiny ? 0.8 : small ? 0.72 : 0.58);
    // Thin strokes are widened, by a larger share of a pixel at the small
    // sizes, where a Mincho stroke is under a pixel wide.
    const qreal embolden = tiny ? 0.3 : small ? 0.9 : size / 40;
    // Where the corner letter is drawn, the kana moves up and left for it.
    const QPointF centre = tile.center() + (small ? QPointF() : QPointF(-0.07, -0.06) * tile.width());
    p.setPen(QPen(Qt::white, embolden, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    p.drawPath(centredOn(kana, centre, height / kana.boundingRect().height()));

    if (!small) { // the romaji in the corner: kana and their reading
        const QPainterPath letter = Fonts::outline(fonts.sans, QStringLiteral("a"), true);
        const QPointF corner(tile.right() - tile.width() * 0.21, tile.bottom() - tile.height() * 0.22);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xFF, 0xE6, 0xB0));
        p.drawPath(centredOn(letter, corner, tile.height() * 0.17 / letter.boundingRect().height()));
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

    // The name, and the scripts it teaches under it, each fill the width
    // beside the tile, standing on their baselines.
    const QRectF textArea(Tile + 6, 0, Width - Tile - 8, Height);
    const auto line = [&](const QPainterPath &text, qreal baseline) {
        const QRectF box = text.boundingRect();
        const qreal factor = textArea.width() / box.width();
        return centredOn(text, QPointF(textArea.center().x(), baseline + box.center().y() * factor),
                         factor);
    };
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x7A, 0x1C, 0x18));
    p.drawPath(line(Fonts::outline(fonts.serif, QStringLiteral("Torvelin"), true), Height * 0.56));
    const QColor grey(0x50, 0x50, 0x58);
    p.setPen(QPen(grey, 0.3));
    p.setBrush(grey);
    p.drawPath(line(Fonts::outline(fonts.mincho, QStringLiteral("ひらがな・カタカナ")), Height * 0.56 + 12));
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
