// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/UnpackedPicture.h"

#include <cstdint>
#include <cstring>

namespace {

// Writes a picture as header, colour table and raw lines, and reads it back. encode() and decode()
// share this header, so its fields and their order are the format itself. decode() checks the
// header and the total length before it touches the pixels, then lends them to a QImage or copies
// them.
struct Header
{
    char magic[4];
    quint32 byteOrder;
    quint32 width;
    quint32 height;
    quint32 bytesPerLine;
    quint32 format;
    quint32 colourCount;
};
// The header is 28 bytes and a colour 4, so the pixels are aligned whenever the data itself is.
static_assert(sizeof(Header) % 4 == 0, "the header keeps the pixels 4-byte aligned");

constexpr char Magic[4] = {'T', 'V', 'U', 'P'};
// Reads back as written only on a machine of the writer's byte order.
constexpr quint32 ByteOrder = 0x01020304;

} // namespace

namespace UnpackedPicture {

QByteArray encode(const QImage &image)
{
    const QList<QRgb> colours = image.colorTable();
    Header header;
    std::memcpy(header.magic, Magic, sizeof Magic);
    header.byteOrder = ByteOrder;
    header.width = quint32(image.width());
    header.height = quint32(image.height());
    header.bytesPerLine = quint32(image.bytesPerLine());
    header.format = quint32(image.format());
    header.colourCount = quint32(colours.size());

    QByteArray out;
    out.append(reinterpret_cast<const char *>(&header), sizeof header);
    // Without a colour table this adds nothing, and the pixels follow the header directly.
    out.append(reinterpret_cast<const char *>(colours.constData()), colours.size() * qsizetype(sizeof(QRgb)));
    out.append(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes());
    return out;
}

QImage decode(const uchar *data, qsizetype size)
{
    Header header;
    if (!data || size < qsizetype(sizeof header))
        return {};
    std::memcpy(&header, data, sizeof header);
    if (std::memcmp(header.magic, Magic, sizeof Magic) != 0 || header.byteOrder != ByteOrder
        || header.width == 0 || header.height == 0 || header.format <= QImage::Format_Invalid
        || header.format >= QImage::NImageFormats || header.colourCount > 256)
        return {};
    const auto format = QImage::Format(header.format);
    // Counted in 64 bits and in bits, since a pixel may be smaller than a byte: 10 pixels of 8
    // bits need lines of at least 10 bytes.
    const qint64 lineBits = qint64(header.width) * QImage::toPixelFormat(format).bitsPerPixel();
    if (qint64(header.bytesPerLine) * 8 < lineBits)
        return {};
    const qsizetype colourBytes = qsizetype(header.colourCount) * qsizetype(sizeof(QRgb));
    const qsizetype pixelBytes = qsizetype(header.bytesPerLine) * qsizetype(header.height);
    // The length must match exactly: 60 x 60 pixels of 32 bits without colours make 28 + 240 * 60
    // = 14428 bytes.
    if (size != qsizetype(sizeof header) + colourBytes + pixelBytes)
        return {};

    QList<QRgb> colours(header.colourCount);
    if (!colours.isEmpty())
        std::memcpy(colours.data(), data + sizeof header, colourBytes);
    const uchar *pixels = data + sizeof header + colourBytes;
    QImage image;
    if (reinterpret_cast<std::uintptr_t>(pixels) % 4 == 0 && header.bytesPerLine % 4 == 0) {
        // This constructor neither copies nor frees the pixels; they stay the property of whoever
        // owns data.
        image = QImage(pixels, int(header.width), int(header.height), qsizetype(header.bytesPerLine), format);
    } else {
        // QImage wants its lines on 4-byte boundaries: a copy that has them.
        image = QImage(int(header.width), int(header.height), format);
        if (image.isNull())
            return {};
        // Line by line, because the two strides may differ: lines stored in 10 bytes go into lines
        // of 12, and the smaller of the two is copied.
        for (int y = 0; y < image.height(); ++y)
            std::memcpy(image.scanLine(y), pixels + qsizetype(y) * header.bytesPerLine,
                        qMin(qsizetype(header.bytesPerLine), image.bytesPerLine()));
    }
    // A colour table is the image's own, beside the pixels: setting it
    // leaves them where they lie.
    if (!colours.isEmpty())
        image.setColorTable(colours);
    return image;
}

} // namespace UnpackedPicture
