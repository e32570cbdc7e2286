// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fonts.h"
#include "Output.h"
#include "Pictures.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int Cell = 60;       // the picture's size at scale 1
constexpr int Supersample = 8; // the glyph is filled at 8 x 8 samples a pixel

// Sizes at scale 1, in pixels.  The font size is the same for every kana so
// that small kana (つ, へ, ん) stay smaller than big ones as in print; only a
// glyph outside MinGlyph..MaxGlyph in its larger dimension is brought in,
// which keeps glyph plus glow within 41 to 55 pixels.
constexpr qreal FontEm = 48;
constexpr qreal MinGlyph = 37;
constexpr qreal MaxGlyph = 44;
// IPAex Mincho's hairlines are under a pixel at this size; widening every
// stroke by this much keeps them visible without losing the Mincho contrast.
constexpr qreal Embolden = 1.1;
// The glow: a Gaussian of this radius around the strokes, shown where it is
// stronger than GlowCut (which sets how far it reaches).
constexpr qreal GlowSigma = 1.9;
constexpr qreal GlowGain = 2.2;
constexpr qreal GlowCut = 0.09;

using Plane = std::vector<float>;

// Coverage (0 to 1) of the glyph in each pixel of an n x n picture.
Plane glyphCoverage(const Fonts &fonts, char16_t kana, int n, int scale)
{
    const QPainterPath outline = Fonts::outline(fonts.mincho, QString(QChar(kana)));
    const QRectF box = outline.boundingRect();
    const qreal larger = std::max(box.width(), box.height());
    const qreal size = std::clamp(larger * FontEm / 1000, MinGlyph, MaxGlyph);
    const qreal unit = scale * Supersample; // samples per pixel at scale 1

    const int big = n * Supersample;
    QImage samples(big, big, QImage::Format_ARGB32_Premultiplied);
    samples.fill(Qt::transparent);
    QPainter p(&samples);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, Embolden * unit, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::black);
    p.drawPath(centredOn(outline, QPointF(big / 2.0, big / 2.0), unit * size / larger));
    p.end();

    Plane cover(size_t(n) * n, 0.f);
    for (int y = 0; y < big; ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(samples.constScanLine(y));
        for (int x = 0; x < big; ++x)
            cover[size_t(y / Supersample) * n + x / Supersample] += qAlpha(line[x]);
    }
    for (float &c : cover)
        c /= 255.f * Supersample * Supersample;
    return cover;
}

// A separable Gaussian blur of an n x n plane.
Plane blur(const Plane &in, int n, qreal sigma)
{
    const int radius = int(std::ceil(sigma * 3));
    std::vector<float> kernel(size_t(2 * radius + 1));
    float sum = 0;
    for (int i = -radius; i <= radius; ++i)
        sum += kernel[size_t(i + radius)] = float(std::exp(-i * i / (2 * sigma * sigma)));
    for (float &k : kernel)
        k /= sum;

    Plane tmp(in.size(), 0.f), out(in.size(), 0.f);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            for (int i = -radius; i <= radius; ++i)
                if (x + i >= 0 && x + i < n)
                    tmp[size_t(y) * n + x] += in[size_t(y) * n + x + i] * kernel[size_t(i + radius)];
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            for (int i = -radius; i <= radius; ++i)
                if (y + i >= 0 && y + i < n)
                    out[size_t(y) * n + x] += tmp[size_t(y + i) * n + x] * kernel[size_t(i + radius)];
    return out;
}

QRgb mix(QColor a, QColor b, qreal t)
{
    return qRgb(qRound(a.red() + (b.red() - a.red()) * t),
                qRound(a.green() + (b.green() - a.green()) * t),
                qRound(a.blue() + (b.blue() - a.blue()) * t));
}

// The four-times pictures are only ever shown scaled down, where a shade
// step finer than 1/14 of the way from rim to glow or from glow to stroke
// cannot be told apart; in those steps a picture has at most 15 x 15 + 1
// colours and stores losslessly as an 8-bit palette.
constexpr int ShadeSteps = 14;

float inSteps(float value, int steps)
{
    return steps > 0 ? std::round(value * float(steps)) / float(steps) : value;
}

// steps > 0 rounds the stroke and glow strengths to that many steps.
QImage drawKana(const Fonts &fonts, char16_t kana, QColor stroke, int scale, int steps = 0)
{
    const int n = Cell * scale;
    const Plane cover = glyphCoverage(fonts, kana, n, scale);
    const Plane glow = blur(cover, n, GlowSigma * scale);

    // The glow runs from a light tint of the stroke colour next to the
    // strokes out to near white at its rim, so on the white the program
    // draws it on, the hard 1-bit edge of the mask does not show.
    // Tints are taken in HSL with the stroke's hue and some saturation of
    // their own: mixing a dark colour with white alone turns it grey.
    const float hue = stroke.hslHueF();
    const float saturation = std::min(1.f, stroke.hslSaturationF() * 0.8f + 0.25f);
    const QColor tint = QColor::fromHslF(hue, saturation, 0.80f);
    const QColor rim = QColor::fromHslF(hue, saturation, 0.96f);

    QImage picture(n, n, QImage::Format_ARGB32);
    for (int y = 0; y < n; ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < n; ++x) {
            const float c = cover[size_t(y) * n + x];
            const float g = std::min(1.f, glow[size_t(y) * n + x] * float(GlowGain));
            if (c <= 0.f && g < GlowCut) {
                // Transparent pixels are black in the colour data, as the
                // program's masked drawing expects.
                line[x] = qRgba(0, 0, 0, 0);
                continue;
            }
            const QColor under = QColor::fromRgb(mix(rim, tint, inSteps(g, steps)));
            // Edge pixels blend toward the glow, never toward black.
            line[x] = mix(under, stroke, inSteps(c, steps));
        }
    }
    return picture;
}

} // namespace

QColor rowColour(int row)
{
    static constexpr std::array<QRgb, KanaRowCount> colours{
        0x185149, 0xB54151, 0x59838C, 0x41419C, 0x086B8C, 0x1828A5,
        0x731020, 0x285183, 0x182041, 0x419393, 0x38B5FF};
    return QColor::fromRgb(colours.at(size_t(row)));
}

KanaSet writeKanaPictures(Output &out, const Fonts &fonts)
{
    KanaSet set;
    for (int i = 0; i < KanaCount; ++i) {
        const KanaEntry &entry = KanaEntries[size_t(i)];
        const QColor colour = rowColour(entry.row);
        const QString name = QStringLiteral("%1.png").arg(i, 2, 10, QLatin1Char('0'));
        const auto write = [&](char16_t kana, const QString &path) {
            const QImage single = drawKana(fonts, kana, colour, 1);
            out.save(single, path);
            out.save(drawKana(fonts, kana, colour, 2), Output::doublePath(path));
            out.savePalettedIfExact(drawKana(fonts, kana, colour, 4, ShadeSteps),
                                    Output::scaledPath(path, 4));
            return single;
        };
        set.hiragana[size_t(i)] = write(entry.hiragana, QStringLiteral("kana/hira/") + name);
        set.katakana[size_t(i)] = write(entry.katakana, QStringLiteral("kana/kata/") + name);
    }
    return set;
}
