// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Qt's accessibility knows its own widgets; the program's custom ones would
// reach a screen reader as nameless, roleless panels.  This tells it what
// they are:
//   FlatButton    a push button that can be pressed;
//   ImageControl  a graphic, named after what it shows ("hiragana ka");
//   ShadowLabel   static text, named by its caption;
//   TFormWallPapered  the role the window gives itself, a dialog unless it
//                 is the main window.
// The gauge is a QProgressBar and has Qt's own interface.
//
// Call once the application object exists; calling again changes nothing.
void installAccessibleInterfaces();
