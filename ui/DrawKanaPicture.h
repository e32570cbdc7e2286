// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pictures/KanaPictures.h"

class ImageControl;

// Draws picture i of the set into the image control: afterwards the control
// shows a 60 x 60 bitmap with that kana drawn through its mask on white, and
// nothing of what it showed before.  An index outside 0 to 45 leaves a plain
// white square.  The control is named for screen readers after what it
// shows: "hiragana ka", "katakana wo", or "blank".
void DrawKanaPicture(const KanaPictureSet &set, int i, ImageControl *image);
