// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Gives the application object the program's name, version and icon, lets
// screen readers name the program's own widgets, and keeps the keys going
// to a modal window when the window it blocks is activated.  main() calls
// it right after creating the application; tests call it too.
void setUpApplication();
