// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QPainterPath>
#include <QPointF>
#include <QString>

// The faces every picture is drawn with, loaded from the Debian packages'
// files by path so that the output does not depend on what fontconfig happens
// to prefer on the machine that runs the tool.
struct Fonts
{
    QString mincho;  // fonts-ipaexfont-mincho: the kana pictures and tables
    QString rounded; // fonts-motoya-l-maruberi: wallpaper shapes, button plates
    QString sans;    // fonts-dejavu-core: romaji captions (regular and bold)
    QString serif;   // fonts-dejavu-core: titles and the logo's name (bold)

    // Loads every face; on a missing file prints which package to install
    // and returns false.
    bool load();

    // A font of the family at an exact pixel size, so the machine's DPI
    // never changes a picture.
    static QFont font(const QString &family, int pixelSize, bool bold = false);

    // The text's outline at a 1000-pixel em.  Most pictures draw their
    // lettering as such a path, scaled to the room it has and widened with
    // a pen where the face is too thin for the size.
    static QPainterPath outline(const QString &family, const QString &text, bool bold = false);
};

// The path scaled by factor, its bounding box centred on centre.  Centring
// the ink rather than the em square: kana sit unevenly in their em.
QPainterPath centredOn(const QPainterPath &path, QPointF centre, qreal factor);
