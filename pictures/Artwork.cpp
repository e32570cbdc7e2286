// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/Artwork.h"

#include "pictures/UnpackedPicture.h"
#include "resources/ArtworkFile.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QResource>

qreal artworkPixelRatio()
{
    return qGuiApp && qGuiApp->devicePixelRatio() > 1.0 ? 2.0 : 1.0;
}

QImage readArtwork(const QString &path)
{
    // The pictures the main window shows at start are also compiled in
    // unpacked, under ":/unpacked/" and their own names with ".unpacked"
    // added (resources/CMakeLists.txt).
    if (path.startsWith(QLatin1String(":/"))) {
        const QResource unpacked(QLatin1String(":/unpacked/") + path.mid(2) + QLatin1String(".unpacked"));
        if (unpacked.isValid() && unpacked.compressionAlgorithm() == QResource::NoCompression) {
            QImage image = UnpackedPicture::decode(unpacked.data(), unpacked.size());
            if (!image.isNull())
                return image;
        }
        // The packed pictures are registered when the first of them is read.
        openArtworkFile();
    }
    // Every picture is a PNG or a BMP, which Qt reads itself.  Named and
    // not guessed, the format goes straight to that reader; guessing, the
    // first read would load every image plugin there is (gif, ico, jpeg,
    // svg) to ask each whether it knows the format.
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    QImageReader reader(path, path.mid(dot + 1).toLatin1());
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    // The reader takes a ratio from an "@2x" in the name; the callers set
    // the one they mean.
    image.setDevicePixelRatio(1.0);
    return image;
}

QImage loadArtwork(const QString &path)
{
    if (artworkPixelRatio() > 1.0) {
        const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
        QImage sharp = readArtwork(path.left(dot) + QLatin1String("@2x") + path.mid(dot));
        if (!sharp.isNull()) {
            sharp.setDevicePixelRatio(2.0);
            return sharp;
        }
    }
    return readArtwork(path);
}

QPixmap loadArtworkPixmap(const QString &path)
{
    return QPixmap::fromImage(loadArtwork(path));
}
