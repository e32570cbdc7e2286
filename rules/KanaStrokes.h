// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <QList>
#include <QPointF>

// The strokes of a kana as the windows and the judge use them, from the
// compiled-in stroke data (strokes/StrokeData.h): in writing order, each
// drawn from its start in the direction of writing, in the model's own
// coordinates (a ModelSize square, y down).
//
// The data is turned into points the first time any kana is asked for,
// all 92 at once (a few hundred microseconds), so start-up builds nothing.
class KanaStrokes
{
public:
    static constexpr double ModelSize = 109;

    struct Stroke
    {
        // The centre line as cubic Béziers: the start, then two controls and
        // the end of each segment.
        QList<QPointF> curve;
        // Points evenly spaced along the curve, start to end.
        QList<QPointF> points;
    };

    // The strokes of kana, or none for a character without stroke data.
    static const QList<Stroke> &of(QChar kana);

    // Whether the data has been turned into strokes yet: start-up must not.
    static bool isLoaded();
};
