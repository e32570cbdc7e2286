// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class Dice;

// Random text as a hostile user types or pastes it: romaji (so that searches
// find something), plain ASCII, control characters, accents and combining
// marks, kana and kanji, right-to-left scripts with bidi controls, emoji with
// joiners, non-characters and now and then an unpaired surrogate.
class RandomText
{
public:
    explicit RandomText(Dice &dice);

    // A burst of typing: mostly a few code points, now and then a few dozen.
    QString typed();
    // What a paste brings: mostly a line or two, now and then up to a
    // megabyte.
    QString pasted();
    // A catalogue romaji, sometimes cut short, run on, upper-cased, spaced
    // or in another spelling of the same kana.
    QString romajiLike();

    // From this length on a text counts as a long paste.
    static constexpr int LongPaste = 64 * 1024;

private:
    QString longText(int length);
    QString points(int count);
    char32_t codePoint();

    Dice &m_dice;
};
