// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "kana/GenLibsUnt.h"

#include <QImage>
#include <QString>

#include <array>

class ImageControl;

// What an image control holds after a kana picture is drawn into it, and
// after the blank picture is loaded: made once by the program's own drawing
// operation, for the invariants to compare with.
class ExpectedPictures
{
public:
    ExpectedPictures();

    // The control shows kana i of the hiragana or the katakana set, and a
    // screen reader is told so.
    bool showsKana(const ImageControl *image, bool hiragana, int i) const;
    // The control shows the blank picture and names no kana.
    bool showsBlank(const ImageControl *image) const;

private:
    struct Picture
    {
        QImage image;
        QString name;
    };

    std::array<std::array<Picture, KanaCount>, 2> m_kana;
    QImage m_blank;
};
