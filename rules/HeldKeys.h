// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>

// Which keys are held down, to tell a key's first press from the presses a
// held key repeats.
//
// The key event's own auto-repeat flag is not enough.  An X server without
// detectable auto-repeat sends a held key as a release and a press with the
// same timestamp, again and again; the toolkit marks the pair as a repeat
// only when both have arrived together, and a busy machine delivers them in
// separate batches, unmarked.  So a repeat is told by what it is: a press of
// a key that has had no real release since it was pressed (the repeats of
// XKB's detectable auto-repeat and of Wayland), or a press with the very
// timestamp of the key's release just before it (the X server's pairs).
//
// Timestamps are the window system's milliseconds; zero means unknown, and
// then only the first rule holds.  Keys are any number that names a physical
// key, the same for its press and its release.
class HeldKeys
{
public:
    // A press that comes longer than this after the key's last event is a
    // new press, whatever went before: a release the window never saw (the
    // key let go in another window) holds no key down for ever.  No keyboard
    // waits this long before it repeats.
    static constexpr unsigned long ForgottenAfterMs = 1500;

    // True when the press is a held key's repeat and not a press of its own.
    bool press(int key, unsigned long timestamp, bool flaggedRepeat = false);
    // A release: real, unless the next press of the key turns out a repeat.
    void release(int key, unsigned long timestamp, bool flaggedRepeat = false);
    // The window lost the keyboard: whatever is let go now goes elsewhere.
    void clear();

private:
    struct State
    {
        bool down = false;
        unsigned long last = 0; // the timestamp of the key's last event
    };
    QHash<int, State> m_keys;
};
