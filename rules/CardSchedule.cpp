// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/CardSchedule.h"

#include "kana/GenLibsUnt.h"
#include "rules/KanaRandom.h"

#include <algorithm>

CardSchedule::CardSchedule(const Clock &clock)
    : m_clock(clock)
{
}

std::optional<Clock::TimePoint> CardSchedule::nextDeadline() const
{
    switch (m_state) {
    case State::Stopped:
        return std::nullopt;
    case State::Pending:
    case State::Showing:
        return m_nextCardAt;
    case State::Filling:
        if (m_step < lastStep())
            return m_card.start + (m_step + 1) * GaugeStep;
        return m_card.revealAt();
    }
    return std::nullopt;
}

void CardSchedule::setPlayTime(int seconds)
{
    m_playTime = std::clamp(seconds, MinPlayTime, MaxPlayTime);
}

CardSchedule::Changes CardSchedule::play()
{
    const Clock::TimePoint now = m_clock.now();
    switch (m_state) {
    case State::Stopped:
    case State::Showing:
        m_state = State::Pending;
        m_nextCardAt = now + FirstCardDelay;
        break;
    case State::Pending:
        // The card is already on its way; a second click must not delay it.
        break;
    case State::Filling:
        m_playAfterReveal = true;
        m_nextCardAt = m_card.revealAt() + FirstCardDelay;
        break;
    }
    // Nothing shows at once: the next card is only on its way.
    return {};
}

CardSchedule::Changes CardSchedule::stop()
{
    m_state = State::Stopped;
    m_playAfterReveal = false;
    return {{Change::Kind::BlankCard}};
}

CardSchedule::Changes CardSchedule::close()
{
    m_state = State::Stopped;
    m_playAfterReveal = false;
    return {};
}

CardSchedule::Changes CardSchedule::timerFired()
{
    const Clock::TimePoint now = m_clock.now();
    Changes changes;
    // A timer that comes late may find more than one moment due; each is
    // handled in order, so the state always ends where the clock says.
    for (;;) {
        switch (m_state) {
        case State::Stopped:
            return changes;
        case State::Pending:
        case State::Showing:
            if (now < m_nextCardAt)
                return changes;
            beginCard(m_nextCardAt, now, changes);
            break;
        case State::Filling:
            if (now < m_card.revealAt()) {
                advanceGauge(now, changes);
                return changes;
            }
            reveal(changes);
            break;
        }
    }
}

void CardSchedule::beginCard(Clock::TimePoint due, Clock::TimePoint now, Changes &changes)
{
    m_card.number = KanaRandom::uniform(1, KanaCount);
    m_card.playTime = m_playTime;
    m_card.start = due;
    // After a long stall (the machine slept) the card would be over before
    // it is seen, and the ones after it too; it starts now instead, so the
    // learner gets one whole card rather than a burst of them.
    if (m_card.revealAt() <= now)
        m_card.start = now;
    m_step = 0;
    m_playAfterReveal = false;
    m_nextCardAt = m_card.endsAt();
    m_state = State::Filling;
    changes.append({Change::Kind::ShowCard, m_card});
}

void CardSchedule::advanceGauge(Clock::TimePoint now, Changes &changes)
{
    const int due = std::min(int((now - m_card.start) / GaugeStep), lastStep());
    if (due <= m_step)
        return;
    // Steps a late timer missed are not replayed one by one: the gauge goes
    // straight to where it should be now.
    m_step = due;
    changes.append({Change::Kind::GaugeProgress, {}, 1 + m_step});
}

void CardSchedule::reveal(Changes &changes)
{
    if (m_step < lastStep()) {
        m_step = lastStep();
        changes.append({Change::Kind::GaugeProgress, {}, 1 + m_step});
    }
    m_state = m_playAfterReveal ? State::Pending : State::Showing;
    m_playAfterReveal = false;
    changes.append({Change::Kind::RevealRomaji, m_card});
}
