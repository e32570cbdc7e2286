// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Keeps Qt Multimedia's complaints about the sound server off the program's
// standard error.  Where no server runs, or it goes away in mid-run, nothing
// plays and the voice tells the tooltips so; a learner gains nothing from lines
// on a terminal.  Only those complaints go: the rest of the program's
// warnings, and Qt Multimedia's debug output that a developer turns on with
// QT_LOGGING_RULES, still get through.
void quietMultimedia();
