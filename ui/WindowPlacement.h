// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QScrollArea;
class QWidget;

// Where and how large the windows open, whatever frame the running desktop
// draws around them.

// The frames the window layouts were drawn for: a classic 96-dpi desktop puts
// a 3-pixel fixed or 4-pixel sizing border around the client area and a
// 19-pixel caption bar above it.  Layouts that give a window's outer size turn
// it into a client size with this, so the controls keep their room whatever
// frame the running desktop draws.
enum class FrameStyle { Fixed, Sizeable };
QSize clientSizeForOuter(QSize outer, FrameStyle style);

// The widths of the frame the window system draws around a window, none
// until it has drawn one.
QMargins frameMargins(const QWidget *window);

// Gives a window the client size its controls were laid out for, and
// makes that its least size, so that shrinking it never cuts a control;
// it may still grow and be maximised, and restoring brings this size
// back.  Also the windows with a single fixed border take it: their
// border can be dragged larger too, since Qt has no flag against it and
// openbox offers no maximise to a window whose Motif hints forbid
// resizing.
void setLaidOutSize(QWidget *window, QSize clientSize);

// For a window laid out by Qt's layouts that shrinks with its screen (its
// least size is its layout's): the client size it was drawn for, or as much
// of it as its screen's available area shows, less the frame it will most
// likely get.
void fitToScreen(QWidget *window, QSize clientSize);

// Places the window so that its outer frame's top-left corner is at pos,
// or as near as keeps it whole on its screen's available area.
void placeAt(QWidget *window, QPoint pos);

// Places a window beside its owner (both outer frames), on the owner's
// screen: where it covers none of the owner, or else, where the screen has
// room for the two side by side or one above the other, with the owner
// moved over the least that makes the room; otherwise where it covers as
// little of the owner as that screen allows.
void placeBesideOwner(QWidget *window, QWidget *owner, int gap);

// The geometry itself, in whatever pixels the rectangles share; no screen
// needed.

// The frame moved the least distance that keeps it wholly inside the
// available area; one larger than the area keeps its top-left corner there.
QRect keptInside(QRect frame, QRect available);

// Where a window of outer size `outer` goes beside its owner, gap pixels
// apart, wholly inside the available area: right of the owner, else left,
// below or above of it, whichever covers the least of the owner (the first
// of them on a tie); each one as near to the owner's top or left edge as
// the area allows.
QRect besideOwner(QSize outer, QRect owner, QRect available, int gap);

// besideOwner, and where that covers some of the owner while the area has
// room for both beside each other (gap pixels apart, across or down), the
// owner moved the least distance that clears it, wholly inside the area
// too.
struct SideBySide
{
    QRect owner;
    QRect window;
};
SideBySide besideOwnerMoving(QSize outer, QRect owner, QRect available, int gap);

// Centres a top-level window's outer frame on its screen: left = (screen
// width - frame width) div 2, top likewise, neither below 0; then moved the
// least that keeps it off the panels.  Done by hand
// because Qt's own centring is off by the frame it guesses, with a window
// manager and without one.
void centreOnScreen(QWidget *window);

// For a window laid out by Qt's layouts that some screens are too small
// for: its content goes in a scroll area filling the window, which shows
// nothing of itself where the screen has room for all of it.  The window
// opens centred on its screen at the content's whole size, or as large as
// the screen allows with the rest scrolling into view (to the focus too).
QScrollArea *centreWholeOrScrolling(QWidget *window, QWidget *content);
