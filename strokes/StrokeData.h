// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>

// The strokes of the 92 basic kana, made at build time by tools/strokes from
// KanjiVG's files in strokes/kanjivg/ (CC BY-SA 3.0, see the README there)
// and compiled in as constant data: nothing is read or built at start-up.
// rules/KanaStrokes.h turns a kana's strokes into points the first time a
// window asks for them.
//
// Everything is in the files' own coordinates: a 109 x 109 square, y down.
namespace StrokeData {

inline constexpr int ModelSize = 109;
// Points a stroke is resampled to, evenly spaced along it from its start to
// its end: enough that the polyline through them stays within a tenth of a
// unit of the curve, few enough that the judge's distance tables stay small.
inline constexpr int PointCount = 64;

struct Stroke
{
    // The stroke's centre line as cubic Béziers: the start (x, y), then
    // three points for each segment (two controls and its end).
    const float *curve;
    int segments;
    // PointCount points (x, y) evenly spaced along the curve.
    const float *points;
};

struct Kana
{
    char16_t kana;
    int strokeCount;
    const Stroke *strokes; // in writing order
};

// Every kana with strokes, in the order of their code points.
std::span<const Kana> allKana();

} // namespace StrokeData
