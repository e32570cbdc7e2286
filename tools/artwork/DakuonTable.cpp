// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fonts.h"
#include "Output.h"
#include "Palette.h"
#include "Pictures.h"

#include "kana/KanaSounds.h"
#include "kana/TableGrid.h"

#include <QPainter>
#include <QPainterPath>

namespace {

using namespace TableGrid;

// The rows of five voiced katakana are the program's own (DakuonKana), so
// the table shows the kana whose clips the program plays, each in the cell
// a click on the table finds it in (TableGrid).

const QColor LightFrame(0xA0, 0xA0, 0x80);
const QColor DarkFrame(0x60, 0x60, 0x40);

void drawCell(QPainter &p, const Fonts &fonts, QRect cell, const VoicedKana &v, int scale)
{
    // A double frame, olive grey outside and dark olive inside, one pixel
    // each at scale 1, with a pixel of white between neighbouring cells.
    const QRect outer = cell.adjusted(scale, scale, -scale, -scale);
    p.fillRect(outer, LightFrame);
    p.fillRect(outer.adjusted(scale, scale, -scale, -scale), DarkFrame);
    const QRect inside = outer.adjusted(2 * scale, 2 * scale, -2 * scale, -2 * scale);
    p.fillRect(inside, Qt::white);

    // The kana as an outline with a thin pen: the voicing marks are small
    // and would fade at this size in the face's own weight.
    const QPointF centre(inside.center().x() + 0.5, inside.top() + inside.height() * 0.38);
    p.setPen(QPen(Qt::black, 0.5 * scale));
    p.setBrush(Qt::black);
    p.drawPath(centredOn(Fonts::outline(fonts.mincho, QString(QChar(v.katakana))), centre,
                         24.0 * scale / 1000));

    p.setPen(Qt::black);
    p.setFont(Fonts::font(fonts.sans, 12 * scale));
    const QRect below(inside.left(), inside.top() + inside.height() * 68 / 100, inside.width(),
                      inside.height() * 26 / 100);
    p.drawText(below, Qt::AlignCenter, QString::fromLatin1(v.romaji.data(), qsizetype(v.romaji.size())));
}

QImage drawDakuon(const Fonts &fonts, int scale)
{
    QImage picture(DakuonWidth * scale, DakuonHeight * scale, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    p.setPen(QColor(0xC0, 0x00, 0x00));
    p.setFont(Fonts::font(fonts.serif, 22 * scale, true));
    p.drawText(QRect(0, 0, picture.width(), DakuonTitle * scale), Qt::AlignCenter,
               QStringLiteral("Dakuon"));

    for (int r = 0; r < DakuonRowCount; ++r) {
        for (int c = 0; c < DakuonColumnCount; ++c) {
            const QRect cell = dakuonCell(r, c);
            drawCell(p, fonts, QRect(cell.topLeft() * scale, cell.size() * scale), DakuonKana[r][c], scale);
        }
    }
    p.end();
    return toIndexed8(picture);
}

} // namespace

void writeDakuonTable(Output &out, const Fonts &fonts)
{
    out.saveWithDouble(QStringLiteral("bitmaps/DAKUON.bmp"),
                       [&](int scale) { return drawDakuon(fonts, scale); });
}
