// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/UiFont.h"

#include <QRect>

class QString;
class QWidget;

// One label of a window's table of labels: where it stands and how it reads.
// The rectangle is the one the window was laid out with; a desktop whose
// sans-serif is wider than the one of those days gets a label grown to its
// text, never a cut caption.
struct LabelLayout
{
    const char *name;
    // The caption, marked for translation in the window's context; none
    // where the window composes the text itself.
    const char *text = nullptr;
    QRect geometry;
    int pixelSize = UiFont::Small;
    bool bold = true;
    // The one-pixel light shadow that lifts a caption off a busy wallpaper.
    bool shadow = false;
    // The edge the label keeps when its text needs more room: a label
    // aligned left grows to the right, one aligned right (a caption in the
    // lower-right corner of its frame) to the left, a centred one to both
    // sides.  A taller text grows it downwards.
    Qt::Alignment anchor = Qt::AlignLeft;
    // On a plain panel instead of the wallpaper: an opaque label in the
    // window colour, aligned to its anchor, that may run over several lines.
    bool opaque = false;
};

// Makes the label as a child of parent: a ShadowLabel, which lets the
// wallpaper through, or a QLabel where the layout asks for an opaque one.
QWidget *addLabel(QWidget *parent, const LabelLayout &layout, const QString &text);
