// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>

// The time source of the drills' clock and Classic Mode's card schedule.
// The windows use the steady clock; tests use a ManualClock and step it, so
// timing rules are checked without waiting on real time.
class Clock
{
public:
    using Duration = std::chrono::milliseconds;
    using TimePoint = std::chrono::time_point<std::chrono::steady_clock, Duration>;

    virtual ~Clock() = default;
    virtual TimePoint now() const = 0;

    // The steady clock of the process, shared by every window.
    static Clock &steady();
};

class ManualClock : public Clock
{
public:
    TimePoint now() const override { return m_now; }
    void advance(Duration by) { m_now += by; }
    void set(TimePoint to) { m_now = to; }

private:
    TimePoint m_now{};
};
