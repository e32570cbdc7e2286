// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

// Several pictures are stored with a palette (the wallpaper, the Dakuon
// table, the Windows icon) or at one bit per pixel (the gojuon tables), so
// the tool draws them in true colour and reduces them here.

// An 8-bit picture with at most 256 colours.  A picture that already has no
// more than 256 colours keeps them exactly; otherwise a median cut picks
// the palette.  No dithering: the pictures are flat areas with soft edges,
// where dither would only add noise.  Alpha is dropped.
QImage toIndexed8(const QImage &image);

// A 1-bit picture, black where the pixel's grey level is below threshold
// (0 to 255), white elsewhere.
QImage toMono(const QImage &image, int threshold);
