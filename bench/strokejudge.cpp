// SPDX-License-Identifier: GPL-3.0-or-later
// How long the stroke judge takes over one drawn stroke.
//
// Judges every stroke of the 92 kana as a hand draws it (the model's points
// shifted and bent a little, 24 points a stroke as a mouse gives them), and
// the same drawn backwards, which makes the judge try every way it knows
// before it answers; REPS rounds of all of them.  Prints the median, least
// and most time of one judgement in microseconds.  No widget: the time is the
// judge's alone, as the Writing window pays it on each lifted pen.
//
//   torvelin-bench-judge [REPS]      (default: 20)
#include "BenchFigures.h"
#include "kana/GenLibsUnt.h"
#include "rules/KanaStrokes.h"
#include "rules/StrokeJudge.h"
#include "strokes/Resample.h"

#include <QCoreApplication>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int reps = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    using Steady = std::chrono::steady_clock;

    struct Case
    {
        const QList<KanaStrokes::Stroke> *strokes;
        int stroke;
        QList<QPointF> drawn;
    };
    std::vector<Case> cases;
    for (const KanaEntry &entry : KanaEntries) {
        for (char16_t kana : {entry.hiragana, entry.katakana}) {
            const auto &strokes = KanaStrokes::of(QChar(kana));
            for (int s = 0; s < strokes.size(); ++s) {
                QList<QPointF> hand;
                int i = 0;
                for (const QPointF &p : resampleEvenly(strokes[s].points, 24))
                    hand << p + QPointF(1.5 * std::sin(i * 0.9), 2 + std::cos(i++ * 0.7));
                cases.push_back({&strokes, s, hand});
                cases.push_back({&strokes, s, QList<QPointF>(hand.crbegin(), hand.crend())});
            }
        }
    }

    std::vector<double> samples;
    int right = 0;
    for (int r = 0; r < reps; ++r) {
        for (const Case &c : cases) {
            const auto start = Steady::now();
            const auto judgement = StrokeJudge::judge(c.drawn, *c.strokes, c.stroke);
            samples.push_back(std::chrono::duration<double, std::micro>(Steady::now() - start).count());
            right += judgement.verdict == StrokeJudge::Verdict::Right;
        }
    }
    const Figures f = Figures::of(samples);
    std::printf("judgements=%zu right=%d median_us=%.1f min_us=%.1f max_us=%.1f\n", samples.size(), right,
                f.median, f.min, f.max);
    return 0;
}
