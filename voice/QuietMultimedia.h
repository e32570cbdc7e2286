// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Keeps Qt Multimedia's complaints about the sound server off the voice's
// standard error.  Where no server runs, or it goes away in mid-run, nothing
// plays and the answers say so; the lines would tell no more.  Only those
// complaints go: the process's other warnings, and Qt Multimedia's debug
// output that a developer turns on with QT_LOGGING_RULES, still get through
// to whoever runs torvelin-voice by hand (the program sends them nowhere).
void quietMultimedia();
