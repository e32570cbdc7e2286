// SPDX-License-Identifier: GPL-3.0-or-later
#include "Palette.h"

#include <QColor>
#include <QList>

#include <algorithm>
#include <climits>
#include <map>
#include <vector>

namespace {

struct Count
{
    QRgb rgb;
    qint64 n;
};

int channel(QRgb c, int i)
{
    return i == 0 ? qRed(c) : i == 1 ? qGreen(c) : qBlue(c);
}

// The channel along which a box of colours spreads widest, and how wide.
std::pair<int, int> widest(const std::vector<Count> &box)
{
    int best = 0, span = -1;
    for (int i = 0; i < 3; ++i) {
        int lo = 255, hi = 0;
        for (const Count &c : box) {
            lo = std::min(lo, channel(c.rgb, i));
            hi = std::max(hi, channel(c.rgb, i));
        }
        if (hi - lo > span) {
            span = hi - lo;
            best = i;
        }
    }
    return {best, span};
}

QRgb average(const std::vector<Count> &box)
{
    qint64 r = 0, g = 0, b = 0, n = 0;
    for (const Count &c : box) {
        r += qRed(c.rgb) * c.n;
        g += qGreen(c.rgb) * c.n;
        b += qBlue(c.rgb) * c.n;
        n += c.n;
    }
    return qRgb(int((r + n / 2) / n), int((g + n / 2) / n), int((b + n / 2) / n));
}

QList<QRgb> medianCut(std::vector<Count> colours)
{
    std::vector<std::vector<Count>> boxes{std::move(colours)};
    while (boxes.size() < 256) {
        // Split the box with the widest spread: the gradients of soft edges
        // need their steps more than a flat area needs a second shade.
        int pick = -1, pickSpan = 0, axis = 0;
        for (int b = 0; b < int(boxes.size()); ++b) {
            if (boxes[b].size() < 2)
                continue;
            const auto [i, span] = widest(boxes[b]);
            if (span > pickSpan) {
                pick = b;
                pickSpan = span;
                axis = i;
            }
        }
        if (pick < 0)
            break;
        std::vector<Count> &box = boxes[pick];
        std::sort(box.begin(), box.end(), [axis](const Count &a, const Count &b) {
            return channel(a.rgb, axis) != channel(b.rgb, axis)
                       ? channel(a.rgb, axis) < channel(b.rgb, axis)
                       : a.rgb < b.rgb;
        });
        qint64 total = 0;
        for (const Count &c : box)
            total += c.n;
        qint64 seen = 0;
        size_t cut = 1;
        for (; cut < box.size() - 1; ++cut) {
            seen += box[cut - 1].n;
            if (seen * 2 >= total)
                break;
        }
        std::vector<Count> upper(box.begin() + qsizetype(cut), box.end());
        box.resize(cut);
        boxes.push_back(std::move(upper));
    }
    QList<QRgb> palette;
    for (const auto &box : boxes)
        palette.append(average(box));
    return palette;
}

int nearest(const QList<QRgb> &palette, QRgb c)
{
    int best = 0, bestDistance = INT_MAX;
    for (int i = 0; i < palette.size(); ++i) {
        const int dr = qRed(c) - qRed(palette[i]);
        const int dg = qGreen(c) - qGreen(palette[i]);
        const int db = qBlue(c) - qBlue(palette[i]);
        const int d = dr * dr + dg * dg + db * db;
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

} // namespace

QImage toIndexed8(const QImage &image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    // An ordered map, not a hash: the palette's order must not depend on a
    // per-run hash seed, or two runs would write different files.
    std::map<QRgb, qint64> counts;
    for (int y = 0; y < rgb.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            ++counts[line[x] | 0xff000000u];
    }
    std::vector<Count> colours;
    for (const auto &[c, n] : counts)
        colours.push_back({c, n});

    QList<QRgb> palette;
    if (colours.size() <= 256) {
        for (const Count &c : colours)
            palette.append(c.rgb);
    } else {
        palette = medianCut(std::move(colours));
    }

    QImage out(rgb.size(), QImage::Format_Indexed8);
    // Filled first so the padding at the end of each line, which the BMP
    // writer copies too, is not left as whatever the memory held.
    out.fill(0);
    out.setColorTable(palette);
    std::map<QRgb, int> index;
    for (int y = 0; y < rgb.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        uchar *dst = out.scanLine(y);
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb c = line[x] | 0xff000000u;
            auto it = index.find(c);
            if (it == index.end())
                it = index.emplace(c, nearest(palette, c)).first;
            dst[x] = uchar(it->second);
        }
    }
    return out;
}

QImage toMono(const QImage &image, int threshold)
{
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    QImage out(grey.size(), QImage::Format_Mono);
    out.fill(0); // defined padding bits, as above
    out.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    for (int y = 0; y < grey.height(); ++y) {
        const uchar *line = grey.constScanLine(y);
        for (int x = 0; x < grey.width(); ++x)
            out.setPixel(x, y, line[x] < threshold ? 0 : 1);
    }
    return out;
}
