// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QMessageBox;

// A message box sizes itself to its text, not its title, and a title bar
// shares the window's width with the icon and three caption buttons: a box
// as narrow as "si" keeps a letter or two of its title, or none, whether
// the window manager draws the title bar (openbox, icewm, xfwm4) or the
// program does (Wayland, whose compositors may leave decorations to the
// client).
//
// Widens the box so that its title fits beside the decoration's icon and
// buttons.
void makeRoomForTitle(QMessageBox &box);
