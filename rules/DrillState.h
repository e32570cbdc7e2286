// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "kana/GenLibsUnt.h"
#include "rules/Clock.h"
#include "rules/DrillRecord.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <optional>

// The game of one recognition drill: the answer pool of the ticked rows, the
// kana on display, the right, wrong and hint counters, the clock, and the
// record of the run's answers.
//
// Each drill unit keeps one of these for the whole run of the program, so
// the counters and the pool survive the window; the window is only a view
// and a set of controls over it.
class DrillState
{
public:
    // What a click on an answer button came to.
    enum class Verdict {
        NoQuestion, // no kana on display: nothing was counted
        Right,
        Wrong,
    };

    // answers is the drill's own romaji table; it must outlive the state.
    explicit DrillState(const RomajiTable &answers, const Clock &clock = Clock::steady());

    const RomajiTable &answers() const { return *m_answers; }

    // The pool: the romaji of the ticked rows, in catalogue order.
    void BuildPool(KanaRowSet ticked);
    // A pool of exactly these kana (catalogue indices, 0 to 45), in
    // catalogue order, each once; indices outside the catalogue are left out.
    void BuildPool(const QList<int> &kana);
    const QStringList &AnswerPool() const { return m_pool; }
    int PoolCount() const { return int(m_pool.size()); }

    // Start: zeroes the counters and the clock and clears the record.  The
    // caller then draws.
    void reset();

    // Draws the next kana uniformly from the pool with the process's one
    // generator; the same kana may come twice in a row.  With an empty pool
    // nothing is drawn, no kana is on display any more, and false comes back.
    bool NextKana();

    // Due first: each kana's chance of the next draw, by catalogue index
    // (1 - its recall, so the overdue and least recalled come first).
    // Without weights the draw is the uniform one above.
    using DueWeights = std::array<double, KanaCount>;
    void setDueWeights(std::optional<DueWeights> weights) { m_dueWeights = weights; }

    // A window that opens shows no kana yet, whatever an earlier window of
    // the same drill left on display: answers and hints count again only
    // after the next draw.  The record of the earlier window's run goes too:
    // the new window's counters read zero, and its review is as empty.
    void dropQuestion();
    bool hasQuestion() const { return m_hasQuestion; }

    // The catalogue index (0 to 45) of the kana on display, or of the last
    // one shown.
    int TargetIdx() const { return m_targetIdx; }

    // True when text is exactly the romaji of the kana on display.
    bool IsRightAnswer(QStringView text) const;

    // Judges a click on the answer button with the caption text and counts it.
    Verdict answer(QStringView text);

    // Counts a hint for the kana on display, once for its appearance
    // whichever way it is asked for: the hint button, or listening to the
    // kana, which gives its romaji away as surely.  False (nothing counted)
    // when no kana is on display.
    bool takeHint();

    // Every answer and hint since Start, as the review shows them.
    const DrillRecord &record() const { return m_record; }
    // Whether the kana drawn from now on are heard rather than read, for
    // the record.
    void setByEar(bool on) { m_record.setByEar(on); }

    int RightCount() const { return m_rightCount; }
    int WrongCount() const { return m_wrongCount; }
    int HintCount() const { return m_hintCount; }

    // The clock counts real time from the last Start; before any Start it
    // stands at zero.  Tests hand in a ManualClock.
    void setClock(const Clock &clock) { m_clock = &clock; }
    Clock::Duration elapsed() const;
    // "Elapsed Time: HH:MM:SS" for the time since Start; the hours go on
    // past 24.
    QString elapsedText() const { return elapsedText(elapsed()); }
    static QString elapsedText(Clock::Duration elapsed);

private:
    int dueDraw() const;

    const RomajiTable *m_answers;
    const Clock *m_clock;
    QStringList m_pool;
    int m_rightCount = 0;
    int m_hintCount = 0;
    int m_wrongCount = 0;
    int m_targetIdx = 0;
    bool m_hasQuestion = false;
    std::optional<Clock::TimePoint> m_startedAt;
    std::optional<DueWeights> m_dueWeights;
    DrillRecord m_record;
};
