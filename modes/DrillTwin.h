// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "kana/GenLibsUnt.h"
#include "pictures/KanaPictures.h"
#include "ui/LabelLayout.h"

#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QSize>

#include <optional>

// Everything in which the hiragana and the katakana drill windows differ.
// Each twin unit holds one of these next to its window class.
struct DrillTwin
{
    enum class FirstPool {
        OnShow,   // the pool is first built when the window is shown
        OnCreate, // ... when it is created
    };
    enum class TabOrder {
        ButtonsFirst,  // Start, Exit, the row boxes, the hint button
        RowBoxesFirst, // the row boxes, Start, Exit, the hint button
    };
    // The window's caption and component name: a name of the program's own,
    // the same in every language.
    const char *name;
    QSize outerSize;    // frame included
    QPoint position;    // the outer frame's top-left corner on screen
    // The script's name over the picture, large, with the wallpaper's
    // shadow; it grows to its text, right and down.  Its text is marked for
    // translation in the drill's context.
    LabelLayout title;
    const char *panelName; // the raised panel behind the picture
    const char *panelCaption; // marked for translation in the drill's context
    const char *pictureName;
    QRect pictureGeometry; // inside the panel
    KanaPictureSet::Script script;
    const RomajiTable *answers;
    int rowBoxTop;      // y of CB0; each further box is one row lower
    std::optional<QRgb> hintTextColour; // none: the window's text colour
    const char *upperLineName; // the etched line above Start and Exit
    const char *lowerLineName; // the one between them and the hint button
    FirstPool firstPool;
    TabOrder tabOrder;
    bool hintAsksFirst; // the hint shows the "si" box before it colours
};
