// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/KanaStrokes.h"

#include "strokes/StrokeData.h"

#include <QHash>

namespace {

// Converts the compiled-in float arrays to lists of points once, then hands out references into
// that table. of() starts the conversion through allStrokes(), which sets this flag. isLoaded()
// only reads the flag, so asking it builds nothing.
bool loaded = false;

QList<QPointF> pointsOf(const float *xy, int count)
{
    QList<QPointF> points;
    points.reserve(count);
    for (int i = 0; i < count; ++i)
        points.append(QPointF(xy[2 * i], xy[2 * i + 1]));
    return points;
}

const QHash<char16_t, QList<KanaStrokes::Stroke>> &allStrokes()
{
    static const QHash<char16_t, QList<KanaStrokes::Stroke>> strokes = [] {
        QHash<char16_t, QList<KanaStrokes::Stroke>> all;
        for (const StrokeData::Kana &kana : StrokeData::allKana()) {
            QList<KanaStrokes::Stroke> &list = all[kana.kana];
            for (int s = 0; s < kana.strokeCount; ++s) {
                const StrokeData::Stroke &data = kana.strokes[s];
                // One start plus three points a segment: 2 segments make 7 points, read from 14
                // floats.
                list.append({pointsOf(data.curve, 1 + 3 * data.segments),
                             pointsOf(data.points, StrokeData::PointCount)});
            }
        }
        loaded = true;
        return all;
    }();
    return strokes;
}

} // namespace

const QList<KanaStrokes::Stroke> &KanaStrokes::of(QChar kana)
{
    // Static, so the reference returned for an unknown character outlives the call.
    static const QList<Stroke> none;
    const auto &all = allStrokes();
    const auto it = all.constFind(kana.unicode());
    return it == all.cend() ? none : *it;
}

bool KanaStrokes::isLoaded()
{
    return loaded;
}
