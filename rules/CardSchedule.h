// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/Clock.h"

#include <QList>

#include <optional>

// The timing of Classic Mode's flash cards, apart from any widget.
//
// A card shows the pictures of a random kana, fills a gauge for the play time
// q, reveals the romaji at q seconds and stays two seconds more; then the
// next card comes.  The schedule keeps the quiz's state and works out, from
// the clock, what the window must show and when it has to be woken next.
// The window arms one single-shot timer for nextDeadline() and calls
// timerFired() when it goes off; tests step a ManualClock instead.  Each
// call replies what the window has to show, and the window shows it: the
// schedule knows no window.
//
// Every moment is an absolute deadline counted from the start of its card,
// so a timer that fires late delays what it shows by that much but never
// shifts the cards after it: card n + 1 begins exactly q * 1000 + 2000 ms
// after card n began.
class CardSchedule
{
public:
    enum class State {
        Stopped, // no card is coming
        Pending, // the next card comes at nextCardAt()
        Filling, // a card is on screen and its gauge is filling
        Showing, // the romaji is revealed; the next card comes at nextCardAt()
    };

    static constexpr int MinPlayTime = 1;
    static constexpr int MaxPlayTime = 15;
    static constexpr int GaugeStepsPerSecond = 10;
    static constexpr Clock::Duration GaugeStep{100};
    static constexpr Clock::Duration FirstCardDelay{1000}; // after Play
    static constexpr Clock::Duration RevealHold{2000};     // romaji on screen

    struct Card
    {
        int number = 0;   // catalogue entry, 1 to 46; 0 before the first card
        int playTime = 1; // q, in seconds
        Clock::TimePoint start{};

        // The gauge runs from 1 to q * 10, so it shows 0 % at the start
        // and is full one step before the reveal.
        int gaugeMaximum() const { return playTime * GaugeStepsPerSecond; }
        // The catalogue index (0 to 45) the pictures, romaji and clips are
        // looked up by.
        int index() const { return number - 1; }
        Clock::TimePoint revealAt() const { return start + playTime * GaugeStepsPerSecond * GaugeStep; }
        Clock::TimePoint endsAt() const { return revealAt() + RevealHold; }
    };

    // One thing the window has to show.
    struct Change
    {
        enum class Kind {
            // A card begins: clear the romaji, draw the card's pictures and
            // set the gauge to 1 of 1 .. card.gaugeMaximum() (0 %).
            ShowCard,
            GaugeProgress, // the gauge moves to progress
            RevealRomaji,  // the romaji of card
            // Stop: clear the romaji and blank both pictures.  The gauge
            // stays.
            BlankCard,
        };

        Kind kind;
        Card card{};      // ShowCard and RevealRomaji
        int progress = 0; // GaugeProgress
    };
    // In the order they are to be shown: a timer that comes late may find
    // the end of one card and the start of the next due at once.
    using Changes = QList<Change>;

    explicit CardSchedule(const Clock &clock);

    State state() const { return m_state; }
    // The card on screen, or the last one shown.
    const Card &card() const { return m_card; }
    // When the window must call timerFired() next; nothing while Stopped.
    std::optional<Clock::TimePoint> nextDeadline() const;

    // The play time each new card takes, clamped into 1 to 15.  A card on
    // screen keeps the play time it began with, and so its period.
    int playTime() const { return m_playTime; }
    void setPlayTime(int seconds);

    [[nodiscard]] Changes play();
    [[nodiscard]] Changes stop();
    [[nodiscard]] Changes timerFired();
    // The window is going away: nothing more is shown and no card comes.
    [[nodiscard]] Changes close();

private:
    void beginCard(Clock::TimePoint due, Clock::TimePoint now, Changes &changes);
    void advanceGauge(Clock::TimePoint now, Changes &changes);
    void reveal(Changes &changes);
    int lastStep() const { return m_card.gaugeMaximum() - 1; }

    const Clock &m_clock;
    State m_state = State::Stopped;
    int m_playTime = MinPlayTime;
    Card m_card;
    int m_step = 0; // gauge steps taken in this card; the gauge shows 1 + m_step
    Clock::TimePoint m_nextCardAt{};
    // Play was pressed during the fill: the next card comes 1 s after the
    // reveal instead of at the end of the card.
    bool m_playAfterReveal = false;
};
