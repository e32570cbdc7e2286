// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>

class ImageControl;
class QWidget;

// A kana picture (60 x 60) in a raised panel with a one-pixel edge, as
// Classic Mode and Search show them.
struct FramedPicture
{
    const char *panel; // the panel's object name
    const char *image; // the picture's
    QRect geometry;    // of the panel
    QPoint imageAt{1, 1}; // the picture's corner in the panel, just inside the edge
    // A panel with room to spare around its picture fills it with the
    // button colour instead of letting the wallpaper show through.
    bool filled = false;
};

// Makes the panel as a child of parent and returns its picture, still empty.
ImageControl *addFramedPicture(QWidget *parent, const FramedPicture &frame);
