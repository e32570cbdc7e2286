// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QList>
#include <QRect>

class QImage;

// Arithmetic on colours, apart from any widget: how well one reads on
// another, and how to make a colour of the program's own readable on what
// is drawn behind it.
namespace Colours {

// The contrast ratio of two colours, 1 to 21, as the Web Content
// Accessibility Guidelines define it (4.5 is their AA level for text).
double contrast(const QColor &a, const QColor &b);

// A text colour of the program's own, made readable on what is behind it:
// the colour itself where it keeps the contrast ratio to every colour
// behind, else the colour lightened or darkened in its own hue until it does
// (or as near as it gets).  Thin letters, whose edges blend into the
// background, want more than the 4.5 : 1 that ordinary text needs.
QColor readableOn(QColor colour, const QList<QColor> &behind, double ratio = 4.5);

// Every colour of an image, or of an area of it, once each.  A null area
// is the whole image.
QList<QColor> of(const QImage &image, QRect area = {});

} // namespace Colours
