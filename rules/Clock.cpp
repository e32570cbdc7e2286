// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/Clock.h"

namespace {

// Reads the steady clock in whole milliseconds, through one instance made on first use and then
// shared.
class SteadyClock : public Clock
{
public:
    TimePoint now() const override
    {
        return std::chrono::time_point_cast<Duration>(std::chrono::steady_clock::now());
    }
};

} // namespace

Clock &Clock::steady()
{
    static SteadyClock clock;
    return clock;
}
