// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A desktop ending its session, `kill` or Ctrl+C in a terminal end the
// program the way its Exit does (status 0, every window closed, the kept
// progress closed while the application still lives), not by the signal's
// default of dying on the spot.
void endCleanlyOnTermination();
