// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "kana/GenLibsUnt.h"

#include <QList>
#include <QString>

#include <array>
#include <string_view>

// The spoken kana: one clip for each of the 46 kana of the catalogue and one
// for each of the 25 voiced and half-voiced kana of the dakuon table, 71 in
// all.  The clips are compiled in under ":/sounds/" (resources/sounds); the
// clip tool (tools/voice) renders exactly the list given here, so a clip
// cannot be missing for a kana the program can ask for.

inline constexpr int DakuonRowCount = 5;
inline constexpr int DakuonColumnCount = 5;
inline constexpr int ClipCount = KanaCount + DakuonRowCount * DakuonColumnCount;

struct VoicedKana
{
    char16_t katakana;
    std::string_view romaji; // as the table writes it under the kana
    std::string_view clip;   // the clip's file name, without ".wav"
};

// The dakuon table as the picture lays it out: the rows ga, za, da, ba and
// pa, each in the vowel order a i u e o.  ぢ and づ sound and are written
// as じ and ず, but their clips keep names of their own, "di" and "du" as
// Nihon-shiki spells them, so that each file speaks for one kana.
inline constexpr std::array<std::array<VoicedKana, DakuonColumnCount>, DakuonRowCount> DakuonKana{{
    {{{u'ガ', "ga", "ga"}, {u'ギ', "gi", "gi"}, {u'グ', "gu", "gu"}, {u'ゲ', "ge", "ge"}, {u'ゴ', "go", "go"}}},
    {{{u'ザ', "za", "za"}, {u'ジ', "ji", "ji"}, {u'ズ', "zu", "zu"}, {u'ゼ', "ze", "ze"}, {u'ゾ', "zo", "zo"}}},
    {{{u'ダ', "da", "da"}, {u'ヂ', "ji", "di"}, {u'ヅ', "zu", "du"}, {u'デ', "de", "de"}, {u'ド', "do", "do"}}},
    {{{u'バ', "ba", "ba"}, {u'ビ', "bi", "bi"}, {u'ブ', "bu", "bu"}, {u'ベ', "be", "be"}, {u'ボ', "bo", "bo"}}},
    {{{u'パ', "pa", "pa"}, {u'ピ', "pi", "pi"}, {u'プ', "pu", "pu"}, {u'ペ', "pe", "pe"}, {u'ポ', "po", "po"}}},
}};

// The clip of the kana of catalogue index i (0 to 45), by its name, such as
// "ka" for 5; empty for any other i.  The name is what travels to the
// voice's process, which alone holds the clips (clipPath).  A kana sounds the same in either script, so hiragana and
// katakana share their clip.
QString kanaClip(int i);

// The clip's name of the dakuon table's cell in the given row (0 ga to 4
// pa) and column (0 a to 4 o); empty outside the table.
QString dakuonClip(int row, int column);

struct ClipSource
{
    QString name;    // the file name without ".wav": "ka"
    QChar katakana;  // what the voice is given to read
};

// Every clip, the catalogue's in its order and then the dakuon table's row by
// row: what the clip tool renders.  Each kana is given to the voice in
// katakana, which it reads as the kana itself (it would read the hiragana
// は and へ as the particles "wa" and "e").
QList<ClipSource> clipSources();

// The resource path of the clip with the given name.
QString clipPath(QStringView name);
