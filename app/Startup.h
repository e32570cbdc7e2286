// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Gives the application object the program's name, version and icon, and
// lets screen readers name the program's own widgets.  main() calls it right
// after creating the application; tests call it too.
void setUpApplication();
