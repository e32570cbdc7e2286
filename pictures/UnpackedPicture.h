// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>

// A picture stored as it lies in memory: a small header, the colour table if
// it has one, then the lines of pixels.  The pictures the main window shows
// at start are compiled in this way as well as packed (see
// resources/CMakeLists.txt), so that showing them asks nothing of the PNG
// reader or of zlib: decoding, and the code that decodes, are what the first
// paint would otherwise wait for.
//
// Numbers are stored in the byte order of the machine that wrote them, the
// one that builds the program (tools/unpack); a machine of the other order
// does not read the form (decode() gives a null image) and the caller falls
// back to the packed picture.
namespace UnpackedPicture {

QByteArray encode(const QImage &image);

// The picture in data, which must stay valid and unchanged for as long as
// the image or any copy of it lives, as compiled-in data does.  Its pixels
// are used where they lie when its lines lie on 4-byte boundaries (a change
// to the image copies them first, as for any read-only QImage), else copied.
// Null when data is no unpacked picture, or one of the other byte order.
QImage decode(const uchar *data, qsizetype size);

} // namespace UnpackedPicture
