// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <bitset>

// What a learner knows about the 46 kana, written out here rather than read
// from the program: the romaji of each, in gojuon order, and the rows they
// stand in.  The monkey judges what the windows show against these, so a
// wrong entry or row in the program shows as a disagreement.
namespace KanaFacts {

constexpr int Count = 46;
constexpr int Rows = 11;

// The drills' spelling; Classic Mode and the search write entry 45 "w(o)".
constexpr std::array<const char *, Count> Romaji{
        "a",  "i",  "u",  "e",  "o",  "ka", "ki", "ku", "ke", "ko", "sa", "shi", "su", "se", "so", "ta",
        "chi", "tsu", "te", "to", "na", "ni", "nu", "ne", "no", "ha", "hi", "fu", "he", "ho", "ma", "mi",
        "mu", "me", "mo", "ya", "yu", "yo", "ra", "ri", "ru", "re", "ro", "wa", "wo", "n"};
constexpr int WoIndex = 44;
constexpr std::array<int, Rows> RowSizes{5, 5, 5, 5, 5, 5, 5, 3, 5, 2, 1};

// The kana themselves, in the same order.
inline constexpr char16_t Hiragana[] = u"あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれろわをん";
inline constexpr char16_t Katakana[] = u"アイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワヲン";

// Which kana c is, in either script, or -1.
inline int indexOf(char16_t c)
{
    for (int i = 0; i < Count; ++i) {
        if (Hiragana[i] == c || Katakana[i] == c)
            return i;
    }
    return -1;
}

using RowSet = std::bitset<Rows>;

// The romaji of kana i as the drills write it on its button.
inline QString drillRomaji(int i)
{
    return QString::fromLatin1(Romaji[i]);
}

// The romaji of kana i as Classic Mode reveals it and the search finds it.
inline QString shownRomaji(int i)
{
    return i == WoIndex ? QStringLiteral("w(o)") : drillRomaji(i);
}

// The kana whose shown romaji is exactly text, or -1.
inline int lookUp(const QString &text)
{
    for (int i = 0; i < Count; ++i) {
        if (shownRomaji(i) == text)
            return i;
    }
    return -1;
}

inline int rowOf(int i)
{
    for (int r = 0, first = 0; r < Rows; first += RowSizes[r], ++r) {
        if (i < first + RowSizes[r])
            return r;
    }
    return -1;
}

// The drill romaji of the ticked rows, in gojuon order.
inline QStringList pool(RowSet ticked)
{
    QStringList romaji;
    for (int i = 0; i < Count; ++i) {
        if (ticked.test(rowOf(i)))
            romaji.append(drillRomaji(i));
    }
    return romaji;
}

} // namespace KanaFacts
