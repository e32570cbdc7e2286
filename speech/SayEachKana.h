// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

// The learner's "say each kana" switch, which makes the drills and Classic
// Mode speak each kana on their own.  One for the whole run, the same in
// every window; it is off at every start, since the program stores
// nothing.  The key that turns it is ui/SayEachKanaKey.h's.
class SayEachKana : public QObject
{
    Q_OBJECT

public:
    // The run's switch.
    static SayEachKana &run();

    bool isOn() const { return m_on; }
    void set(bool on);
    void toggle() { set(!m_on); }

Q_SIGNALS:
    void changed(bool on);

private:
    SayEachKana() = default;

    bool m_on = false;
};
