// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/KanaStrokes.h"
#include "rules/StrokeJudge.h"

#include <QChar>
#include <QList>
#include <QPointF>

// One kana being written, stroke by stroke: which stroke comes next, how
// often the learner has missed it, and how many strokes were right the
// first time.  The Writing window draws what this decides.
class StrokeTrace
{
public:
    // Misses on one stroke after which its model is shown as a hint, and
    // again at every miss after that.
    static constexpr int HintAfterMisses = 3;

    explicit StrokeTrace(QChar kana);

    QChar kana() const { return m_kana; }
    const QList<KanaStrokes::Stroke> &strokes() const { return *m_strokes; }
    int strokeCount() const { return int(m_strokes->size()); }

    // The (0-based) stroke to write next; strokeCount() once done.
    int next() const { return m_next; }
    bool isDone() const { return m_next >= strokeCount(); }
    int missesOnNext() const { return m_misses; }
    bool hintDue() const { return m_misses >= HintAfterMisses; }
    int rightFirstTime() const { return m_rightFirstTime; }

    // Judges a drawn stroke (model coordinates) against the next one and
    // moves on when it is right.  A finished kana takes no more strokes:
    // it judges nothing and returns Right.
    StrokeJudge::Judgement draw(const QList<QPointF> &points);

    // The kana again from its first stroke.
    void restart();

private:
    QChar m_kana;
    const QList<KanaStrokes::Stroke> *m_strokes;
    int m_next = 0;
    int m_misses = 0;
    int m_rightFirstTime = 0;
};
