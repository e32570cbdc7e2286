// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/HeldKeys.h"

bool HeldKeys::press(int key, unsigned long timestamp, bool flaggedRepeat)
{
    const auto known = m_keys.constFind(key);
    bool repeat = flaggedRepeat;
    if (known != m_keys.cend()) {
        const State was = *known;
        const bool recent = timestamp == 0 || was.last == 0 || timestamp < was.last
                || timestamp - was.last <= ForgottenAfterMs;
        if (was.down && recent)
            repeat = true;
        // The server's release and press of a repeat share their moment.
        else if (!was.down && timestamp != 0 && timestamp == was.last)
            repeat = true;
    }
    m_keys.insert(key, {true, timestamp});
    return repeat;
}

void HeldKeys::release(int key, unsigned long timestamp, bool flaggedRepeat)
{
    // A release the toolkit knows for a repeat's leaves the key held.
    if (flaggedRepeat)
        return;
    m_keys.insert(key, {false, timestamp});
}

void HeldKeys::clear()
{
    m_keys.clear();
}
