// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>

// Every compiled-in picture is loaded through here, by its resource path
// (":/glyphs/play.png").  A null image means the path names no picture.
//
// Each picture is also compiled in at twice its size ("play@2x.png").  On a
// high-density display that one is loaded instead, marked with a device pixel
// ratio of 2, so it keeps its size in layout pixels and stays sharp.
QImage loadArtwork(const QString &path);
// Reads exactly the picture at path, in the format its name ends with, at a
// device pixel ratio of 1.
QImage readArtwork(const QString &path);
QPixmap loadArtworkPixmap(const QString &path);

// The ratio the pictures are loaded for: 2 when any screen is high-density.
qreal artworkPixelRatio();
