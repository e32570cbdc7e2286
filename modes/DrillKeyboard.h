// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/HeldKeys.h"
#include "rules/TypedAnswer.h"
#include "ui/Keys.h"

#include <QKeyCombination>
#include <QString>
#include <QStringList>

class QKeyEvent;

// The keys of a drill window: Start's, the hint's, the review's, the
// listening's and the listening mode's own keys,
// and the romaji typed as an answer (the rules are TypedAnswer's).  It touches no
// widget: the window tells it what it shows when a key comes, and acts on
// the reply.
class DrillKeyboard
{
public:
    // What the window shows when a key comes.
    struct Drill
    {
        bool question = false;    // a kana is on display
        bool hintOffered = false; // the hint button is enabled
        QStringList captions;     // those of the enabled answer buttons
    };

    enum class Action {
        PassOn,  // not the drill's key: the window's base class has it
        Nothing, // the drill's key, and nothing changes
        Start,   // press Start
        Hint,    // press the hint button
        Review,  // open the run's review
        Listen,  // say the kana on display
        ByEar,   // switch the listening mode on or off
        DueFirst, // turn "due first" on or off
        Progress, // ask for the Progress window
        Refuse,  // the key cannot be taken: beep
        Raise,   // the typed letters changed: raise the buttons in `raised`
        Answer,  // raise as for Raise, then click the button `answer`
    };

    struct Reply
    {
        Action action = Action::PassOn;
        // The captions the typed letters point at; the other buttons stand
        // flat.  For Raise and Answer only.
        QStringList raised;
        QString answer; // for Answer only

        friend bool operator==(const Reply &, const Reply &) = default;
    };

    // The drill's keys of the program's key map (ui/Keys.h): the run's
    // review, saying the kana on display as a click on its picture does,
    // the listening mode, in which each kana is heard rather than read,
    // "due first", which draws the kana least likely recalled first, and
    // the learner's progress over the drill.
    static constexpr QKeyCombination ReviewKey = Keys::Review;
    static constexpr QKeyCombination ListenKey = Keys::Say;
    static constexpr QKeyCombination ByEarKey = Keys::ByEar;
    static constexpr QKeyCombination DueFirstKey = Keys::DueFirst;
    static constexpr QKeyCombination ProgressKey = Keys::Progress;

    // A key pressed.  A held key's repeats answer nothing (see
    // rules/HeldKeys.h): the window hands its releases to release().
    Reply press(const QKeyEvent &event, const Drill &drill);
    void release(const QKeyEvent &event);
    // The window lost the keyboard; the keys held now are let go elsewhere.
    void letGo() { m_held.clear(); }
    // A new kana, or a row ticked or unticked: the letters typed so far may
    // lead nowhere now.  Replies Raise with nothing raised.
    Reply forget();

    // The letters typed so far towards an answer.
    const QString &typed() const { return m_typed.text(); }

    // The names a tooltip gives Start's keys and the hint's, two of each.
    static QStringList startKeyNames();
    static QStringList hintKeyNames();
    // The name a tooltip gives the listening key.
    static QString listenKeyName();
    static QString byEarKeyName();

    // True for the keys the drill takes: its own keys and those of a typed
    // answer.
    static bool isDrillKey(const QKeyEvent &event);

private:
    Reply type(const QKeyEvent &event, const Drill &drill);
    Reply reply(const TypedAnswer::Step &step, const QStringList &captions) const;

    TypedAnswer m_typed;
    HeldKeys m_held;
};
