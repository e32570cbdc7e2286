// SPDX-License-Identifier: GPL-3.0-or-later
#include "kana/Artwork.h"

#include <QGuiApplication>

qreal artworkPixelRatio()
{
    return qGuiApp && qGuiApp->devicePixelRatio() > 1.0 ? 2.0 : 1.0;
}

QImage loadArtwork(const QString &path)
{
    if (artworkPixelRatio() > 1.0) {
        const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
        QImage sharp(path.left(dot) + QLatin1String("@2x") + path.mid(dot));
        if (!sharp.isNull()) {
            sharp.setDevicePixelRatio(2.0);
            return sharp;
        }
    }
    return QImage(path);
}

QPixmap loadArtworkPixmap(const QString &path)
{
    return QPixmap::fromImage(loadArtwork(path));
}
