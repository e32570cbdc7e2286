// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// On X11 a window blocked by a modal one can still be given the input focus:
// a click on it under some window managers (sway's X11 windows among them),
// a task bar, a pager.  It then holds the keyboard, yet Qt drops every key
// typed into it, and the learner's letters go nowhere.  Once installed (on
// the xcb platform only; elsewhere nothing happens), the watch hands the
// focus on to the modal window that blocks it, and so brings that window to
// the front.  A minimised modal window is left where it is when only the
// focus moves (the learner put it away, and the window manager passed the
// focus on); a click or a key in a window it blocks brings it back, with
// the windows it owns.
//
// Call once the application object exists; calling again changes nothing.
void installModalFocusWatch();
