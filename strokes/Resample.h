// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <type_traits>

// Points evenly spaced along a polyline, the first on its start and the last
// on its end: how the build samples a model stroke and how the judge samples
// a drawn one, so the two are compared point for point.  Points is a list of
// QPointF or of anything with x(), y() and a (x, y) constructor.  A line
// with no length gives count copies of its first point; an empty one gives
// an empty list.
template<class Points>
Points resampleEvenly(const Points &line, int count)
{
    using Point = std::decay_t<decltype(line[0])>;
    Points out;
    if (line.empty() || count < 1)
        return out;
    double total = 0;
    for (std::size_t i = 1; i < std::size_t(line.size()); ++i)
        total += std::hypot(line[i].x() - line[i - 1].x(), line[i].y() - line[i - 1].y());
    out.reserve(count);
    out.push_back(line[0]);
    if (count == 1)
        return out;
    const double step = total / (count - 1);
    std::size_t segment = 1;
    double walked = 0; // length of the line before segment's start
    for (int k = 1; k < count - 1; ++k) {
        const double target = step * k;
        while (segment + 1 < std::size_t(line.size())) {
            const double piece = std::hypot(line[segment].x() - line[segment - 1].x(),
                                            line[segment].y() - line[segment - 1].y());
            if (walked + piece >= target)
                break;
            walked += piece;
            ++segment;
        }
        const Point &a = line[segment - 1];
        const Point &b = line[std::min<std::size_t>(segment, line.size() - 1)];
        const double piece = std::hypot(b.x() - a.x(), b.y() - a.y());
        const double t = piece > 0 ? std::clamp((target - walked) / piece, 0.0, 1.0) : 0.0;
        out.push_back(Point(a.x() + (b.x() - a.x()) * t, a.y() + (b.y() - a.y()) * t));
    }
    out.push_back(line[line.size() - 1]);
    return out;
}
