// SPDX-License-Identifier: GPL-3.0-or-later
#include "IcoFile.h"

#include "Palette.h"

#include <QDataStream>
#include <QIODevice>

QByteArray icoFile(const QImage &picture)
{
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    const int w = argb.width(), h = argb.height();

    // Transparent pixels are black in the colour data, as Windows expects
    // under a set mask bit.
    QImage opaque(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const QRgb c = argb.pixel(x, y);
            opaque.setPixel(x, y, qAlpha(c) >= 128 ? (c | 0xff000000u) : qRgb(0, 0, 0));
        }
    const QImage indexed = toIndexed8(opaque);

    const int colourRow = (w + 3) / 4 * 4;          // bytes, padded to 4
    const int maskRow = (w + 31) / 32 * 4;
    const quint32 imageBytes = 40 + 256 * 4 + quint32(colourRow * h + maskRow * h);

    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    // The icon directory with its one entry.  A width or height of 256
    // would be written as 0; the sizes used here are smaller.
    out << quint16(0) << quint16(1) << quint16(1);
    out << quint8(w) << quint8(h) << quint8(0) << quint8(0) << quint16(1) << quint16(8)
        << imageBytes << quint32(22);
    // The image: a bitmap header whose height counts colour and mask rows.
    out << quint32(40) << qint32(w) << qint32(2 * h) << quint16(1) << quint16(8) << quint32(0)
        << quint32(colourRow * h + maskRow * h) << qint32(0) << qint32(0) << quint32(256)
        << quint32(0);
    const QList<QRgb> palette = indexed.colorTable();
    for (int i = 0; i < 256; ++i) {
        const QRgb c = i < palette.size() ? palette[i] : 0;
        out << quint8(qBlue(c)) << quint8(qGreen(c)) << quint8(qRed(c)) << quint8(0);
    }
    // Rows are stored bottom-up.
    for (int y = h - 1; y >= 0; --y) {
        QByteArray row(colourRow, '\0');
        for (int x = 0; x < w; ++x)
            row[x] = char(indexed.pixelIndex(x, y));
        out.writeRawData(row.constData(), int(row.size()));
    }
    for (int y = h - 1; y >= 0; --y) {
        QByteArray row(maskRow, '\0');
        for (int x = 0; x < w; ++x)
            if (qAlpha(argb.pixel(x, y)) < 128)
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        out.writeRawData(row.constData(), int(row.size()));
    }
    return bytes;
}
