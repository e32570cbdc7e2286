// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/Clock.h"

#include <QList>
#include <QObject>
#include <QString>

#include <optional>

// The record of one drill run: every answer since Start, and what the
// answers tell a learner: which kana were missed and what was answered
// instead, the kana taken for one another, the kana hinted and the slowest
// right answers.  It lives in memory only; the next Start clears it, and
// the program forgets it when it ends.
//
// The drill's DrillState feeds it, so it sees only what the drill counts: an
// answer or a hint with no kana on display never reaches it.
class DrillRecord : public QObject
{
    Q_OBJECT

public:
    struct Answer
    {
        int kana = 0;   // catalogue index of the kana shown
        QString given;  // the caption clicked or typed
        bool right = false;
        bool hinted = false;  // a hint was taken for this kana before the answer
        Clock::Duration time{}; // from the kana's appearance to the answer
        bool byEar = false;   // the kana was heard, not shown
        bool first = false;   // the first answer to this appearance of the kana

        friend bool operator==(const Answer &, const Answer &) = default;
    };

    // A caption answered for a kana, and how often.
    struct Given
    {
        QString caption;
        int times = 0;

        friend bool operator==(const Given &, const Given &) = default;
    };

    // A kana answered wrongly: how often, and with what.
    struct Miss
    {
        int kana = 0;
        int times = 0;
        QList<Given> instead; // most frequent first
        bool byEar = false;   // heard, not shown: misses by ear count apart

        friend bool operator==(const Miss &, const Miss &) = default;
    };

    // A kana taken for another: the one shown and the caption answered.
    struct Confusion
    {
        int shown = 0;
        QString taken;
        int times = 0;

        friend bool operator==(const Confusion &, const Confusion &) = default;
    };

    // A kana hinted, and on how many of its appearances.
    struct Hinted
    {
        int kana = 0;
        int times = 0;

        friend bool operator==(const Hinted &, const Hinted &) = default;
    };

    // A kana answered right, and its slowest right answer.
    struct Timed
    {
        int kana = 0;
        Clock::Duration time{};

        friend bool operator==(const Timed &, const Timed &) = default;
    };

    explicit DrillRecord(QObject *parent = nullptr);

    // Start: forgets every answer and hint.  Whether kana are heard stays.
    void clear();
    // Whether the kana shown from now on are heard rather than read (the
    // drill's listening mode); off until set.
    void setByEar(bool on) { m_byEar = on; }
    bool isByEar() const { return m_byEar; }
    // A kana comes on display at the given moment: answers to it are timed
    // from there, and it may be hinted once.
    void kanaShown(int kana, Clock::TimePoint at);
    // A hint for the kana on display, from whichever source gives one: the
    // hint button, or listening to the kana.  However many sources are used,
    // the kana counts as hinted once for this appearance; false when it
    // already was (or no kana was shown since the last clear).
    bool hintTaken();
    // An answer to the kana on display.
    void answered(const QString &given, bool right, Clock::TimePoint at);

    const QList<Answer> &answers() const { return m_answers; }
    bool isEmpty() const { return m_answers.isEmpty() && m_hints.isEmpty(); }
    int rightCount() const;
    int wrongCount() const { return int(m_answers.size()) - rightCount(); }
    // The answers given to a kana heard.
    int byEarCount() const;

    // The kana answered wrongly, the most missed first; ties in the order
    // of their first miss.  A kana missed both heard and read has a miss of
    // each kind.
    QList<Miss> misses() const;
    // Each kana shown with each caption wrongly answered for it, the most
    // frequent pair first; ties in the order they first happened.
    QList<Confusion> confusions() const;
    // The kana hinted, in the order of their first hint.
    QList<Hinted> hinted() const;
    // The kana answered right, each with its slowest right answer, the
    // slowest first; at most `count` of them.
    QList<Timed> slowest(int count) const;

Q_SIGNALS:
    // An answer or a hint was added, or the record was cleared.
    void changed();

private:
    struct Shown
    {
        int kana = 0;
        Clock::TimePoint at{};
        bool hinted = false;
        bool byEar = false;
        bool answered = false;
    };

    QList<Answer> m_answers;
    QList<int> m_hints; // the kana of each hinted appearance, in order
    std::optional<Shown> m_shown;
    bool m_byEar = false;
};
