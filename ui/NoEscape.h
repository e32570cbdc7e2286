// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QKeyEvent;

// The program's windows have no Cancel button, so Escape closes none of
// them, as a dialog's Escape otherwise would.  A window's keyPressEvent asks
// this last, after its own keys (a drill's Escape forgets the typed
// letters), and returns when it is true: the bare Escape, now accepted.
bool swallowEscape(QKeyEvent *event);
