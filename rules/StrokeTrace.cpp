// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/StrokeTrace.h"

StrokeTrace::StrokeTrace(QChar kana)
    : m_kana(kana)
    , m_strokes(&KanaStrokes::of(kana))
{
}

StrokeJudge::Judgement StrokeTrace::draw(const QList<QPointF> &points)
{
    // Once the last stroke is right, m_next equals strokeCount() and is no index into strokes().
    if (isDone())
        return {StrokeJudge::Verdict::Right};
    const StrokeJudge::Judgement judgement = StrokeJudge::judge(points, strokes(), m_next);
    if (judgement.verdict == StrokeJudge::Verdict::Right) {
        // Tested before the reset below: after two misses, a right stroke moves m_next on but
        // leaves m_rightFirstTime alone.
        if (m_misses == 0)
            ++m_rightFirstTime;
        ++m_next;
        m_misses = 0;
    } else {
        ++m_misses;
    }
    return judgement;
}

void StrokeTrace::restart()
{
    m_next = 0;
    m_misses = 0;
    m_rightFirstTime = 0;
}
