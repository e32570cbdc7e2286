// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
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
};
