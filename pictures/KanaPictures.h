// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>

#include <array>

#include "kana/GenLibsUnt.h"

// One of the two picture sets: 46 pictures of 60 x 60, picture i showing the
// kana of catalogue entry i + 1.  Each picture is true colour with a 1-bit
// mask: a pixel is either fully visible or fully transparent.
//
// A set exists once per process and is shared read-only by every window.
// Each picture is decoded the first time it is asked for and kept from then
// on: a learner drilling a few rows never pays for the pictures of the rest.
class KanaPictureSet
{
public:
    enum class Script { Hiragana, Katakana };

    static const KanaPictureSet &hiragana();
    static const KanaPictureSet &katakana();
    static const KanaPictureSet &of(Script script);

    static constexpr int PictureSize = 60;

    Script script() const { return m_script; }
    // "hiragana" or "katakana", as a screen reader says it.
    QString scriptName() const;
    // Picture i; a null image for an index outside 0 to 45.
    QImage picture(int i) const;
    // Picture i drawn with four times the pixels (240 x 240), the same kana
    // from the same font in the same style: the source a control stretched
    // over more pixels than the picture has paints from.  Decoded on each
    // call and not kept: only the drill's one control needs it, and only
    // while it shows that kana.  A null image outside 0 to 45.
    QImage sharperPicture(int i) const;
    int count() const { return KanaCount; }

private:
    explicit KanaPictureSet(Script script);

    // ":/kana/hira/05.png", or with "@4x" before the dot.
    QString path(int i, QStringView scale = {}) const;

    Script m_script;
    // Filled as pictures are first asked for; only the user-interface
    // thread reads the sets.
    mutable std::array<QImage, KanaCount> m_pictures;
};
