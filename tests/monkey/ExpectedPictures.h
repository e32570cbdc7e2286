// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "KanaFacts.h"

#include <QImage>
#include <QString>

#include <array>
#include <optional>

class ImageControl;

// What an image control holds after a kana picture is drawn into it, and
// after the blank picture is loaded, made from the committed artwork files
// of the source tree: each kana on white, through its mask.  The program's
// own drawing is not asked, so a wrong picture drawn there shows here.
class ExpectedPictures
{
public:
    // artworkDir is the source tree's resources folder.
    explicit ExpectedPictures(const QString &artworkDir);

    // Whether every picture could be read; the reason if not.
    QString problem() const { return m_problem; }

    // The control shows kana i of the hiragana or the katakana set, and a
    // screen reader is told so, or told only that it is the set's kana to
    // read (while its answer is withheld).
    bool showsKana(const ImageControl *image, bool hiragana, int i) const;
    // The kana of the set that the control shows, if it shows one.
    std::optional<int> kanaShown(const ImageControl *image, bool hiragana) const;
    // The control shows the blank picture and names no kana.
    bool showsBlank(const ImageControl *image) const;

private:
    struct Picture
    {
        QImage image;
        QString name;
    };

    QImage onWhite(const QString &file);

    std::array<std::array<Picture, KanaFacts::Count>, 2> m_kana;
    std::array<QString, 2> m_withheld;
    QImage m_blank;
    QString m_problem;
};
