// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fonts.h"
#include "Output.h"
#include "Pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int Height = 22;

// The glyphs of the two drill buttons: a rounded blue plate bearing the
// script's own name in that script, in the rounded face, white with a dark
// shadow so it reads on the mid blue.
QImage drawPlate(const Fonts &fonts, const QString &word, int width, int scale)
{
    QImage picture(width * scale, Height * scale, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);

    const QRectF plate = QRectF(0, 0, width, Height).adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient fill(0, 0, 0, Height);
    fill.setColorAt(0, QColor(0x6C, 0x9C, 0xE8));
    fill.setColorAt(0.5, QColor(0x2F, 0x64, 0xC4));
    fill.setColorAt(1, QColor(0x1C, 0x46, 0x9A));
    p.setPen(QPen(QColor(0x12, 0x30, 0x70), 1));
    p.setBrush(fill);
    p.drawRoundedRect(plate, 6, 6);
    // A thin highlight inside the top edge gives the plate some relief.
    p.setPen(QPen(QColor(255, 255, 255, 90), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(plate.adjusted(1, 1, -1, -1), 5, 5);

    const QPainterPath text =
        centredOn(Fonts::outline(fonts.rounded, word), QPointF(width / 2.0, Height / 2.0), 15.0 / 1000);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x0A, 0x20, 0x50, 170));
    p.drawPath(text.translated(0.6, 0.8));
    // A hairline pen around the white letters makes them a touch bolder.
    p.setPen(QPen(Qt::white, 0.4));
    p.setBrush(Qt::white);
    p.drawPath(text);
    p.end();
    return picture.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

void writeButtonPlates(Output &out, const Fonts &fonts)
{
    out.saveWithDouble(QStringLiteral("glyphs/simphira.png"), [&](int scale) {
        return drawPlate(fonts, QStringLiteral("ひらがな"), 87, scale);
    });
    out.saveWithDouble(QStringLiteral("glyphs/simpkata.png"), [&](int scale) {
        return drawPlate(fonts, QStringLiteral("カタカナ"), 86, scale);
    });
}
