// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QMessageBox;

// Where the program draws its windows' title bars itself (Wayland, whose
// compositors may leave decorations to the client), the title shares the
// window's own width with the icon and three caption buttons.  A message box
// as narrow as "si" would keep one letter of its title.
//
// True on such platforms.
bool drawsOwnTitleBars();

// Widens the box so that its title fits beside the decoration's icon and
// buttons, where the program draws its own title bars; elsewhere the window
// manager draws the title and the box keeps its size.
void makeRoomForTitle(QMessageBox &box, bool ownTitleBar = drawsOwnTitleBars());
