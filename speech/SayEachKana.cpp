// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/SayEachKana.h"

SayEachKana &SayEachKana::run()
{
    static SayEachKana eachKana;
    return eachKana;
}

void SayEachKana::set(bool on)
{
    if (on == m_on)
        return;
    // Stored before the signal, so that a slot calling isOn() sees the new value.
    m_on = on;
    Q_EMIT changed(on);
}
