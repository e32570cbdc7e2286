// SPDX-License-Identifier: GPL-3.0-or-later
#include "Output.h"
#include "Pictures.h"

#include <QPainter>

namespace {

constexpr int Size = 60;
constexpr int Band = 3; // each ring of the frame is 3 pixels wide at scale 1

// "No kana here": a raised frame, a silver band, a sunken shadow and a red
// stroke across the white, like a struck-out empty slot.
QImage drawBlank(int scale)
{
    const int n = Size * scale, b = Band * scale;
    QImage picture(n, n, QImage::Format_RGB32);
    QPainter p(&picture);

    // Raised outer ring: each of its rows and columns is drawn one pixel
    // shorter than the one outside it, so light and dark meet on the
    // diagonal at the top-right and bottom-left corners as on a button.
    p.fillRect(0, 0, n, n, QColor(0x80, 0x80, 0x80));
    for (int i = 0; i < b; ++i) {
        p.fillRect(i, i, n - 2 * i - 1, 1, QColor(0xE2, 0xE2, 0xE2));
        p.fillRect(i, i, 1, n - 2 * i - 1, QColor(0xE2, 0xE2, 0xE2));
    }
    p.fillRect(b, b, n - 2 * b, n - 2 * b, QColor(0xC0, 0xC0, 0xC0));

    // Inside the band, a shadow along the top and left only: the white
    // area looks sunk into the silver.
    const QRect inner(2 * b, 2 * b, n - 4 * b, n - 4 * b);
    p.fillRect(inner, QColor(0x80, 0x80, 0x80));
    const QRect white = inner.adjusted(b, b, 0, 0);
    p.fillRect(white, Qt::white);

    p.setClipRect(white);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0xC1, 0x00, 0x00), 9 * scale, Qt::SolidLine, Qt::FlatCap));
    const QRectF area(white);
    p.drawLine(area.bottomLeft() + QPointF(0, 1), area.topRight() + QPointF(1, 0));
    p.end();
    return picture;
}

} // namespace

void writeBlankPicture(Output &out)
{
    out.saveWithDouble(QStringLiteral("bitmaps/EMPTY.bmp"), drawBlank);
}
