// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// Opens the learner's kept progress once the main window has painted, so
// that start-up never waits on the database (and a learner who keeps
// nothing never loads it), and says what the store has to tell in a box
// over the window in front, once.
void keepProgressAfterFirstPaint(QWidget *mainWindow);
