// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>

// Every compiled-in picture is loaded through here, by its resource path
// (":/glyphs/play.png").  A null image means the path names no picture.
QImage loadArtwork(const QString &path);
QPixmap loadArtworkPixmap(const QString &path);
