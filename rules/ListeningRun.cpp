// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/ListeningRun.h"

ListeningRun::Switched ListeningRun::toggle(bool canPlay)
{
    // A kana asked or shown belonged to the mode just left: the window draws
    // a new one, which drawn() then places.
    m_phase = Phase::Idle;
    if (m_on) {
        m_on = false;
        return Switched::Off;
    }
    if (!canPlay)
        return Switched::NoSound;
    m_on = true;
    return Switched::On;
}

bool ListeningRun::drawn(bool question)
{
    m_phase = m_on && question ? Phase::Asking : Phase::Idle;
    return m_phase == Phase::Asking;
}

ListeningRun::Next ListeningRun::answered(bool right)
{
    if (m_phase == Phase::Showing)
        return Next::Nothing;
    if (!m_on || m_phase != Phase::Asking)
        return right ? Next::DrawNow : Next::Nothing;
    if (!right)
        return Next::SayAgain;
    m_phase = Phase::Showing;
    return Next::ShowFirst;
}
