// SPDX-License-Identifier: GPL-3.0-or-later
#include "kana/Artwork.h"

#include <QGuiApplication>
#include <QImageReader>

qreal artworkPixelRatio()
{
    return qGuiApp && qGuiApp->devicePixelRatio() > 1.0 ? 2.0 : 1.0;
}

QImage readArtwork(const QString &path)
{
    // Naming the format picks Qt's own PNG or BMP reader at once; left to
    // guess, the first read would look through every image plugin.
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    QImageReader reader(path, path.mid(dot + 1).toLatin1());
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
