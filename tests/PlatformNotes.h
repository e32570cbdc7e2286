// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLatin1StringView>
#include <QString>

// What the test machine says about its own limits, not about the program:
// the offscreen platform cannot raise windows, grab the keyboard or pass on
// size hints (it says so whenever a message box or a menu shows), and the
// font engine notes a font that lacks the tables of a rare script.  The
// tests that run the windows thousands of times keep these out of their logs
// and treat every other warning as a fault.
inline bool isPlatformNote(const QString &message)
{
    return message.startsWith(QLatin1StringView("This plugin does not support "))
            || message.contains(QLatin1StringView("OpenType support missing for"));
}
