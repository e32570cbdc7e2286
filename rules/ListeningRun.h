// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/Clock.h"

// The rules of a drill's listening mode, in which each kana is said rather
// than shown and the learner answers what was heard.  Off until switched on,
// and it can be switched on only where sound can play.
//
// While on, a kana drawn is asked: said, and kept out of sight.  A wrong
// answer has it said again; a right one shows it for ShowTime, so that the
// sound is linked to its shape, and takes no further answer until the next
// kana is drawn.  Hearing a kana again is free while on: it is the question,
// not the hint.  No widgets and no timers: the window says, shows and times.
class ListeningRun
{
public:
    // How long a kana answered right stays on display before the next is said.
    static constexpr Clock::Duration ShowTime{1200};

    enum class Switched {
        On,
        Off,
        NoSound, // asked to go on where nothing can be heard: it stays off
    };

    // What the window does after an answer.
    enum class Next {
        DrawNow,   // draw the next kana at once, as a reading drill does
        ShowFirst, // show the kana answered, and draw after ShowTime
        SayAgain,  // say the kana asked once more
        Nothing,
    };

    bool isOn() const { return m_on; }
    Switched toggle(bool canPlay);

    // A kana was drawn (question) or none could be (an empty pool).  True
    // when it is to be said now.
    bool drawn(bool question);

    Next answered(bool right);

    // Whether the kana asked may be on display: always in reading, and by
    // ear only once it is answered.
    bool showsKana() const { return m_phase != Phase::Asking; }
    // False while an answered kana is on display, waiting for the next.
    bool takesAnswers() const { return m_phase != Phase::Showing; }
    // Whether hearing the kana on display counts as the hint: only when it
    // is there to be read.
    bool hearingIsHint() const { return !m_on; }

private:
    enum class Phase {
        Idle,    // reading, or no kana asked yet
        Asking,  // a kana heard and not yet answered right
        Showing, // answered right, on display until the next
    };

    bool m_on = false;
    Phase m_phase = Phase::Idle;
};
