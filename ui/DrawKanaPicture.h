// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pictures/KanaPictures.h"

class ImageControl;

// Whether a screen reader may hear which kana a picture shows: a picture put
// up to be read must not tell its answer before the learner gives it.
enum class KanaNaming {
    Told,     // "hiragana ka"
    Withheld, // "the hiragana to read"
};

// Draws picture i of the set into the image control: afterwards the control
// shows a 60 x 60 bitmap with that kana drawn through its mask on white, and
// nothing of what it showed before.  An index outside 0 to 45 leaves a plain
// white square.  The control is named for screen readers after what it
// shows, "hiragana ka", "katakana wo" or "blank", or by what it is for while
// its kana is withheld.
void DrawKanaPicture(const KanaPictureSet &set, int i, ImageControl *image, KanaNaming naming = KanaNaming::Told);

// The names DrawKanaPicture gives: the one that tells kana i of the set, and
// the one that withholds it.
QString kanaPictureName(const KanaPictureSet &set, int i);
QString withheldKanaPictureName(const KanaPictureSet &set);
