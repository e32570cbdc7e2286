// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FramedPicture.h"

#include "pictures/KanaPictures.h"
#include "ui/ImageControl.h"

#include <QFrame>

// Builds a raised panel with an ImageControl inside, both placed by fixed geometry; the parent
// owns the panel and the panel the picture, so the caller need not delete what it gets.
ImageControl *addFramedPicture(QWidget *parent, const FramedPicture &frame)
{
    auto *panel = new QFrame(parent);
    panel->setObjectName(QLatin1StringView(frame.panel));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    if (frame.filled) {
        panel->setBackgroundRole(QPalette::Button);
        panel->setAutoFillBackground(true);
    }
    panel->setGeometry(frame.geometry);

    auto *image = new ImageControl(panel);
    image->setObjectName(QLatin1StringView(frame.image));
    // imageAt counts from the panel's corner, not the window's.
    image->setGeometry(QRect(frame.imageAt, QSize(KanaPictureSet::PictureSize, KanaPictureSet::PictureSize)));
    return image;
}
