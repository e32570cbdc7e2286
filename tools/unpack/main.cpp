// SPDX-License-Identifier: GPL-3.0-or-later
// torvelin-unpack PICTURE OUTPUT
//
// Writes the PNG or BMP at PICTURE unpacked, as it lies in memory
// (pictures/UnpackedPicture.h), to OUTPUT.  The build runs it on the
// pictures the main window shows at start (resources/CMakeLists.txt), so
// the unpacked twins are never committed and never older than their
// pictures.
#include "pictures/Artwork.h"
#include "pictures/UnpackedPicture.h"

#include <QSaveFile>
#include <QString>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: torvelin-unpack PICTURE OUTPUT\n");
        return 2;
    }
    const QString picture = QString::fromLocal8Bit(argv[1]);
    const QString output = QString::fromLocal8Bit(argv[2]);

    // Read by the program's own reader, so that the packed and the unpacked
    // picture give the program the same image.  PNG and BMP are built into
    // Qt's image reading: no application object, no plugin.
    const QImage image = readArtwork(picture);
    if (image.isNull()) {
        std::fprintf(stderr, "torvelin-unpack: cannot read %s\n", qPrintable(picture));
        return 1;
    }
    // All or nothing: a half-written twin would look up to date to the
    // build and be compiled in.
    QSaveFile file(output);
    const QByteArray bytes = UnpackedPicture::encode(image);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        std::fprintf(stderr, "torvelin-unpack: cannot write %s: %s\n", qPrintable(output),
                     qPrintable(file.errorString()));
        return 1;
    }
    return 0;
}
