// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/StrokeJudge.h"

#include "strokes/Resample.h"

#include <QLineF>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

using Points = QList<QPointF>;
constexpr int N = StrokeJudge::SamplePoints;

double distance(QPointF a, QPointF b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

// The line moved to its centre of points and scaled so its larger side is 1.
Points normalised(const Points &line)
{
    QPointF centre;
    double left = line[0].x(), right = left, top = line[0].y(), bottom = top;
    for (const QPointF &p : line) {
        centre += p;
        left = std::min(left, p.x());
        right = std::max(right, p.x());
        top = std::min(top, p.y());
        bottom = std::max(bottom, p.y());
    }
    centre /= double(line.size());
    // The floor also keeps the divisor above zero when all points coincide. A 6-unit dot is
    // divided by 25 and ends up 0.24 wide.
    const double size = std::max({right - left, bottom - top, StrokeJudge::MinShapeSize});
    Points out;
    out.reserve(line.size());
    for (const QPointF &p : line)
        out.append((p - centre) / size);
    return out;
}

Points reversed(const Points &line)
{
    return Points(line.crbegin(), line.crend());
}

} // namespace

double StrokeJudge::length(const Points &line)
{
    double total = 0;
    for (qsizetype i = 1; i < line.size(); ++i)
        total += distance(line[i - 1], line[i]);
    return total;
}

double StrokeJudge::meanDistance(const Points &a, const Points &b)
{
    // Points are paired by index, start with start, so a line drawn from the wrong end measures
    // far from its model even where both cover the same path.
    const Points ra = resampleEvenly(a, N), rb = resampleEvenly(b, N);
    double total = 0;
    for (int i = 0; i < N; ++i)
        total += distance(ra[i], rb[i]);
    return total / N;
}

double StrokeJudge::shapeDistance(const Points &a, const Points &b)
{
    const Points na = normalised(resampleEvenly(a, N)), nb = normalised(resampleEvenly(b, N));
    // Discrete Fréchet distance, a row at a time: row i holds the leash
    // needed for the first i + 1 points of a against each start of b.
    std::array<double, N> above{}, row{};
    // Each cell takes the smallest leash among its three predecessors (a steps, b steps, or both)
    // and raises it to the current distance if that is larger. The first row and column have only
    // one way in.
    for (int i = 0; i < N; ++i) {
        for (int j = 0; j < N; ++j) {
            const double d = distance(na[i], nb[j]);
            if (i == 0)
                row[j] = j == 0 ? d : std::max(row[j - 1], d);
            else if (j == 0)
                row[j] = std::max(above[0], d);
            else
                row[j] = std::max(std::min({above[j], above[j - 1], row[j - 1]}), d);
        }
        // The next row reads this one as above, and after the last pass the finished row is there
        // too, hence the return from above.
        std::swap(above, row);
    }
    return above[N - 1];
}

bool StrokeJudge::fits(const Points &drawn, const Points &model)
{
    // first() and last() need non-empty lines; judge() turns away an empty drawing before calling
    // this.
    if (distance(drawn.first(), model.first()) > StartTolerance
        || distance(drawn.last(), model.last()) > EndTolerance)
        return false;
    const double ratio = length(drawn) / length(model);
    if (ratio < MinLengthRatio || ratio > MaxLengthRatio)
        return false;
    const QLineF modelChord(model.first(), model.last());
    const QLineF drawnChord(drawn.first(), drawn.last());
    if (modelChord.length() >= MinChordForDirection && drawnChord.length() > 0) {
        // The remainder wraps the difference into -180 to 180: chords at 350 and 10 degrees differ
        // by 340, which becomes -20, a turn of 20.
        const double turn = std::abs(std::remainder(drawnChord.angle() - modelChord.angle(), 360.0));
        if (turn > MaxDirectionAngle)
            return false;
    }
    if (meanDistance(drawn, model) > MeanTolerance)
        return false;
    const double shape = shapeDistance(drawn, model);
    // At 1.4 times the model's length a shape distance of 0.12 passes and 0.18 is refused; at 1.2
    // times the length, 0.18 still passes.
    return shape <= ShapeTolerance && !(ratio > WanderingLengthRatio && shape > WanderingShapeTolerance);
}

StrokeJudge::Judgement StrokeJudge::judge(const Points &drawn, const QList<KanaStrokes::Stroke> &strokes,
                                          int expected)
{
    // The empty test comes first because the code below reads the drawing's end points. expected
    // must be a valid index into strokes.
    if (drawn.isEmpty() || length(drawn) < MinDrawnLength)
        return {Verdict::TooShort};
    const Points &model = strokes[expected].points;

    // The later stroke the drawing fits best, if any.
    int later = -1;
    double laterFit = 0;
    // Strokes before expected are not tried, so redrawing one is judged only against the expected
    // stroke and those after it.
    for (int s = expected + 1; s < strokes.size(); ++s) {
        if (!fits(drawn, strokes[s].points))
            continue;
        const double fit = meanDistance(drawn, strokes[s].points);
        if (later < 0 || fit < laterFit) {
            later = s;
            laterFit = fit;
        }
    }
    // A tie goes to the expected stroke. If it fits at 7 units and a later one at 5, the result is
    // OutOfOrder.
    if (fits(drawn, model) && (later < 0 || meanDistance(drawn, model) <= laterFit))
        return {Verdict::Right};
    if (later >= 0)
        return {Verdict::OutOfOrder, later};
    if (fits(reversed(drawn), model))
        return {Verdict::Backwards};
    if (distance(drawn.first(), model.first()) > StartTolerance)
        return {Verdict::WrongStart};
    // The start is already known to be near enough: for a model 50 long, a drawing under 30 is
    // TooShort and a longer one WrongShape.
    if (length(drawn) < MinLengthRatio * length(model))
        return {Verdict::TooShort};
    return {Verdict::WrongShape};
}
