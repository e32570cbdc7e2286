// SPDX-License-Identifier: GPL-3.0-or-later
#include "kana/Artwork.h"

QImage loadArtwork(const QString &path)
{
    return QImage(path);
}

QPixmap loadArtworkPixmap(const QString &path)
{
    return QPixmap::fromImage(loadArtwork(path));
}
