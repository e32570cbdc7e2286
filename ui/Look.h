// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QSize>

class QEvent;
class QPalette;
class QWidget;

// The two looks of the wallpapered windows, chosen from the desktop's
// palette.  On a light desktop the windows keep the pale wallpaper and the
// desktop's window-text colour, as they always have.  On a dark desktop the
// same text would turn light and vanish into the pale tile, so there they
// wear a dark twin of the wallpaper and light captions.
//
// Only what is drawn on the wallpaper changes: standard controls (push
// buttons, edits, spin and tick boxes, menus, message boxes) follow the
// desktop's palette by themselves, and the kana, blank and table pictures
// are white cards in either look.
namespace Look {

enum class Kind { Light, Dark };

// Light while the palette's window colour is lighter than its window-text
// colour.
Kind of(const QPalette &palette);
// The look of the application's palette, which follows the desktop's.
Kind current();

// The wallpaper tile of a look.
QImage wallpaper(Kind kind);

// The colours of what is drawn straight on the wallpaper, for the current
// look.
struct Captions
{
    QColor text;   // labels, the clock, flat buttons' captions
    QColor shadow; // the one-pixel shadow up and to the left of a label
    QColor mark;   // the hint's red on an answer button
};
Captions captions();

// A fill that continues the wallpaper's field: the given colour in the light
// look, the dark field in the dark one.
QColor field(QColor lightField);

// The colours of a push button's face as the desktop's style draws it, where
// its caption goes.
QList<QColor> buttonFace(QSize size);

// A text colour of the program's own for a push button's caption, readable
// on the face the style really draws (Colours::readableOn).
QColor onButton(QColor lightColour, QSize buttonSize);

// Gives a widget drawn on the wallpaper the look's caption colours, now and
// whenever the desktop's palette changes: its text as window text and button
// text, and for a shadowed label its shadow.  A disabled widget keeps the
// desktop's greyed text.
void colourCaption(QWidget *caption);

// True for the events that tell a widget of a new palette.
bool isPaletteChange(const QEvent *event);

} // namespace Look
