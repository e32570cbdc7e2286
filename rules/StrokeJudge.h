// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/KanaStrokes.h"

#include <QList>
#include <QPointF>

// Judges one drawn stroke against the stroke a learner is to write next.
// Everything is in the model's coordinates (a 109-unit square): the window
// maps what was drawn into them, whatever the size it shows the kana at.
//
// Both lines are resampled to SamplePoints points evenly spaced along them,
// so a slow and a quick hand compare alike, and compared point for point.
// A drawn stroke fits a model stroke when all of these hold:
//  - it starts within StartTolerance and ends within EndTolerance of it;
//  - its chord (start to end) points within MaxDirectionAngle of the model's,
//    where the model's chord is long enough to have a direction;
//  - its points lie on average within MeanTolerance of the model's;
//  - its shape, moved to the same centre and scaled to the same size,
//    lies within ShapeTolerance of the model's by the discrete Fréchet
//    distance (the leash a walker on each line needs, neither walking
//    back), which a wobble at one end cannot hide;
//  - its length is between MinLengthRatio and MaxLengthRatio of the model's;
//  - it is not both longer than WanderingLengthRatio of the model's and
//    off its shape by more than WanderingShapeTolerance: a shaky hand makes
//    a stroke a little long or a little off, a zigzag over it both.
//
// The verdict, in this order: Right when it fits the expected stroke and no
// later stroke fits it better; OutOfOrder when a later stroke fits it (the
// learner skipped ahead); Backwards when it fits the expected stroke drawn
// from its end; TooShort when it starts right but stops early (or is a mere
// tap); WrongStart when it starts too far from the model's start; WrongShape
// otherwise.
//
// The tolerances were tuned on the 212 strokes of the 92 kana (tests/
// tst_strokejudge.cpp prints the rates): every model stroke drawn as a shaky
// hand would (a point every 4 units, each off by up to 2 units, the whole
// stroke shifted by up to 4 and slanted by 0.12) passes, while half a stroke,
// a reversed one, the next one, a plainly different one of another kana and
// a zigzag over it are refused.  They sit outside what that hand needs (its
// worst shape distance over ten hands is about 0.19, its worst mean distance
// about 6 units) and well
// inside what tells strokes apart: about a sixth of the square for where a
// stroke starts and ends.  Two neighbouring strokes that both fit, like the
// dots of ツ, are told apart by which fits better.
class StrokeJudge
{
public:
    enum class Verdict { Right, Backwards, OutOfOrder, TooShort, WrongStart, WrongShape };

    struct Judgement
    {
        Verdict verdict;
        // For OutOfOrder, the (0-based) later stroke the drawing fits.
        int matchedStroke = -1;
    };

    static constexpr int SamplePoints = 64;
    static constexpr double StartTolerance = 18;
    static constexpr double EndTolerance = 22;
    static constexpr double MaxDirectionAngle = 60; // degrees
    // A chord shorter than this has no direction to check: a hooked or
    // looped stroke ends near where it starts.
    static constexpr double MinChordForDirection = 12;
    static constexpr double MeanTolerance = 12;
    static constexpr double ShapeTolerance = 0.22;
    // Strokes are scaled to a common size for the shape, but never from less
    // than this: a 6-unit dot would otherwise magnify a hand's wobble.
    static constexpr double MinShapeSize = 25;
    static constexpr double MinLengthRatio = 0.6;
    static constexpr double MaxLengthRatio = 1.7;
    // The shaky hand's strokes longer than 1.3 of the model's are within 0.1
    // of its shape, and those further off are shorter than 1.21 of it; a
    // zigzag of three swings 10 units either side of い's first stroke, to
    // the left first, is 1.33 of its length and 0.17 off its shape (to the
    // right first, 0.24 off: the shape alone refuses it).
    static constexpr double WanderingLengthRatio = 1.3;
    static constexpr double WanderingShapeTolerance = 0.15;
    // Shorter than this, a drawing is a tap, not a stroke.
    static constexpr double MinDrawnLength = 3;

    // Judges drawn against stroke expected (0-based) of strokes.
    static Judgement judge(const QList<QPointF> &drawn, const QList<KanaStrokes::Stroke> &strokes, int expected);

    // The measures, for the tests that tune the tolerances.
    static double length(const QList<QPointF> &line);
    static double meanDistance(const QList<QPointF> &a, const QList<QPointF> &b);
    static double shapeDistance(const QList<QPointF> &a, const QList<QPointF> &b);
    static bool fits(const QList<QPointF> &drawn, const QList<QPointF> &model);
};
