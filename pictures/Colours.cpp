// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/Colours.h"

#include <QImage>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace {

// Turns colours into WCAG luminance and contrast, and uses that to fit a text colour to what lies
// behind it. linear() undoes the sRGB curve of a channel, luminance() weighs the three results,
// and contrast() compares two luminances. readableOn() rests on contrast(), while of() can supply
// its list of background colours from an image.
double linear(int channel)
{
    const double c = channel / 255.0;
    // Channels up to 10 take the straight piece (10 / 255 = 0.039), the rest the power curve; 255
    // gives 1.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor &colour)
{
    return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green())
            + 0.0722 * linear(colour.blue());
}

} // namespace

namespace Colours {

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // The 0.05 keeps the divisor above zero; white on black gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableOn(QColor colour, const QList<QColor> &behind, double ratio)
{
    if (behind.isEmpty())
        return colour;
    const auto lowest = [&behind](const QColor &c) {
        // Starts from the greatest contrast there is and hides the wanted ratio of the same name
        // outside the lambda.
        double ratio = 21;
        for (const QColor &b : behind)
            ratio = std::min(ratio, contrast(c, b));
        return ratio;
    };
    if (lowest(colour) >= ratio)
        return colour;
    // Away from the background first: lighter on a dark one, darker on a
    // light one; a mid-grey may leave room only the other way.
    double mean = 0;
    for (const QColor &b : behind)
        mean += luminance(b) / behind.size();
    // At a luminance near 0.18 white and black stand out equally: 1.05 / 0.23 and 0.23 / 0.05 are
    // both about 4.6.
    const int first = mean < 0.18 ? 8 : -8;
    QColor best = colour;
    for (const int step : {first, -first}) {
        QColor c = colour.toHsl();
        // The clamp lands a step past the end on 0 or 255 exactly, which ends the loop.
        while (lowest(c) < ratio && c.lightness() > 0 && c.lightness() < 255)
            c.setHsl(c.hslHue(), c.hslSaturation(), std::clamp(c.lightness() + step, 0, 255));
        if (lowest(c) >= ratio)
            return c.toRgb();
        if (lowest(c) > lowest(best))
            best = c.toRgb();
    }
    return best;
}

QList<QColor> of(const QImage &image, QRect area)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    // An area wholly outside the image leaves an empty rectangle, and so an empty list.
    area = area.isNull() ? rgb.rect() : area & rgb.rect();
    QSet<QRgb> seen;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x)
            seen.insert(line[x]);
    }
    QList<QColor> colours;
    colours.reserve(seen.size());
    for (const QRgb c : seen)
        colours.append(QColor(c));
    return colours;
}

} // namespace Colours
