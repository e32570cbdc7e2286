// SPDX-License-Identifier: GPL-3.0-or-later
#include "Output.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageWriter>

#include <cstdio>

namespace {

// Encodes pictures in memory and writes them below a root folder, counting the files stored and
// keeping a failure flag that is never reset. save() encodes into a buffer rather than straight to
// disk so that BMP bytes can be patched before saveBytes() stores them; the double-size and
// paletted variants both end in save(). Errors are printed and the call returns, so a caller
// learns of them through failed().
quint32 readLE(const QByteArray &bytes, int at, int size)
{
    quint32 value = 0;
    // Starts at the highest byte: 76 03 00 00 in hex gives 0x0376, which is 886.
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | quint8(bytes[at + i]);
    return value;
}

// Qt's BMP writer leaves the bytes that pad a row to four bytes as
// whatever its line buffer held (seen with the 886-pixel-wide 1-bit tables),
// so two runs would write different files.  Those bytes mean nothing to a
// reader; zeroing them makes the output reproducible.
void clearRowPadding(QByteArray &bmp)
{
    // Fixed positions in the BMP headers: start of the pixel data, width, height, bits per pixel.
    // Height is read as unsigned, so this relies on it being stored as a positive number.
    const quint32 offset = readLE(bmp, 10, 4);
    const quint32 width = readLE(bmp, 18, 4);
    const quint32 height = readLE(bmp, 22, 4);
    const quint32 bits = readLE(bmp, 28, 2);
    // Rows fill whole 32-bit words. At 886 pixels of 1 bit, 111 bytes are used and the stride is
    // 112, so one byte per row is cleared.
    const quint32 stride = (width * bits + 31) / 32 * 4;
    const quint32 used = (width * bits + 7) / 8;
    for (quint32 row = 0; row < height; ++row)
        for (quint32 i = used; i < stride; ++i)
            bmp[qsizetype(offset + row * stride + i)] = '\0';
}

} // namespace

Output::Output(const QString &root)
    : m_root(root)
{
}

bool Output::prepare(const QString &path)
{
    // mkpath also succeeds when the folder already exists, so repeated calls for one folder are
    // harmless.
    if (m_root.mkpath(QFileInfo(path).path()))
        return true;
    std::fprintf(stderr, "torvelin-artwork: cannot create the folder of %s\n", qPrintable(path));
    m_failed = true;
    return false;
}

void Output::save(const QImage &image, const QString &path)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const QByteArray format = QFileInfo(path).suffix().toLatin1();
    QImageWriter writer(&buffer, format);
    if (!writer.write(image)) {
        std::fprintf(stderr, "torvelin-artwork: cannot write %s: %s\n", qPrintable(path),
                     qPrintable(writer.errorString()));
        m_failed = true;
        return;
    }
    if (format == "bmp")
        clearRowPadding(bytes);
    saveBytes(bytes, path);
}

void Output::saveBytes(const QByteArray &bytes, const QString &path)
{
    if (!prepare(path))
        return;
    QFile file(m_root.filePath(path));
    // A short write counts as a failure too, not only a file that cannot be opened.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "torvelin-artwork: cannot write %s\n", qPrintable(path));
        m_failed = true;
        return;
    }
    // Counts files, so a picture saved with its double adds two.
    ++m_written;
}

void Output::saveWithDouble(const QString &path, const std::function<QImage(int scale)> &draw)
{
    save(draw(1), path);
    save(draw(2), doublePath(path));
}

QString Output::doublePath(const QString &path)
{
    return scaledPath(path, 2);
}

QString Output::scaledPath(const QString &path, int scale)
{
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    return path.left(dot) + QStringLiteral("@%1x").arg(scale) + path.mid(dot);
}

void Output::savePalettedIfExact(const QImage &image, const QString &path)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    QList<QRgb> colours;
    QHash<QRgb, int> index;
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if (index.contains(line[x]))
                continue;
            // Reached only by a 257th distinct colour, which an 8-bit index cannot address; the
            // picture is then stored unreduced.
            if (colours.size() == 256) {
                save(image, path);
                return;
            }
            index.insert(line[x], int(colours.size()));
            colours.append(line[x]);
        }
    }
    // The palette in order of first appearance, so the bytes depend only on
    // the picture.
    QImage paletted(argb.size(), QImage::Format_Indexed8);
    paletted.setColorTable(colours);
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        uchar *out = paletted.scanLine(y);
        for (int x = 0; x < argb.width(); ++x)
            out[x] = uchar(index.value(line[x]));
    }
    save(paletted, path);
}
