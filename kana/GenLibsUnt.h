// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <QStringView>

#include <array>
#include <bitset>
#include <string_view>

// The catalogue of the 46 basic kana in gojuon order (a i u e o ka ... wa wo
// n).  Entry number N runs from 1 to 46; the index i = N - 1 is the picture
// index and the drills' target index.  Everything here is a compile-time
// constant: nothing is allocated when the program starts.

inline constexpr int KanaCount = 46;
inline constexpr int KanaRowCount = 11;

// A romaji table, indexed by i = N - 1.
using RomajiTable = std::array<std::string_view, KanaCount>;

#define TORVELIN_ROMAJI(wo)                                                           \
    {"a",  "i",   "u",   "e",  "o",  "ka", "ki", "ku", "ke", "ko", "sa", "shi",      \
     "su", "se",  "so",  "ta", "chi", "tsu", "te", "to", "na", "ni", "nu", "ne",     \
     "no", "ha",  "hi",  "fu", "he", "ho", "ma", "mi", "mu", "me", "mo", "ya",       \
     "yu", "yo",  "ra",  "ri", "ru", "re", "ro", "wa", wo,   "n"}

// What Classic Mode reveals and Search looks up: entry 45 reads "w(o)".
inline constexpr RomajiTable KanaRomaji TORVELIN_ROMAJI("w(o)");
// The drills' answer tables: entry 45 reads "wo" on the button.
inline constexpr RomajiTable HiraRomaji TORVELIN_ROMAJI("wo");
inline constexpr RomajiTable KataRomaji TORVELIN_ROMAJI("wo");

#undef TORVELIN_ROMAJI

struct KanaRow
{
    std::string_view name; // its first romaji
    std::string_view box;  // the drills' tick box for the row
    int size;
    int first; // entry numbers N
    int last;
};

inline constexpr std::array<KanaRow, KanaRowCount> KanaRows{{
    {"a", "CB0", 5, 1, 5},      {"ka", "CB1", 5, 6, 10},   {"sa", "CB2", 5, 11, 15},
    {"ta", "CB3", 5, 16, 20},   {"na", "CB4", 5, 21, 25},  {"ha", "CB5", 5, 26, 30},
    {"ma", "CB6", 5, 31, 35},   {"ya", "CB7", 3, 36, 38},  {"ra", "CB8", 5, 39, 43},
    {"wa", "CB9", 2, 44, 45},   {"n", "CB10", 1, 46, 46},
}};

struct KanaEntry
{
    int row;        // 0 to 10
    int placeInRow; // 1-based
    int column;     // 0 to 4, the vowel column a i u e o of the gojuon grid
    char16_t hiragana;
    char16_t katakana;
};

// The grid columns of each row's members: rows of five fill 0 to 4, the ya
// row stands in 0, 2, 4, the wa row in 0 and 4, n in 0.
inline constexpr std::array<KanaEntry, KanaCount> KanaEntries = [] {
    constexpr std::array<std::array<int, 5>, KanaRowCount> columns{{
        {0, 1, 2, 3, 4}, {0, 1, 2, 3, 4}, {0, 1, 2, 3, 4}, {0, 1, 2, 3, 4},
        {0, 1, 2, 3, 4}, {0, 1, 2, 3, 4}, {0, 1, 2, 3, 4}, {0, 2, 4},
        {0, 1, 2, 3, 4}, {0, 4},          {0},
    }};
    constexpr std::array<char16_t, KanaCount> hiragana{
        u'あ', u'い', u'う', u'え', u'お', u'か', u'き', u'く', u'け', u'こ', u'さ', u'し',
        u'す', u'せ', u'そ', u'た', u'ち', u'つ', u'て', u'と', u'な', u'に', u'ぬ', u'ね',
        u'の', u'は', u'ひ', u'ふ', u'へ', u'ほ', u'ま', u'み', u'む', u'め', u'も', u'や',
        u'ゆ', u'よ', u'ら', u'り', u'る', u'れ', u'ろ', u'わ', u'を', u'ん'};
    std::array<KanaEntry, KanaCount> entries{};
    for (int r = 0; r < KanaRowCount; ++r) {
        for (int n = KanaRows[r].first; n <= KanaRows[r].last; ++n) {
            const int place = n - KanaRows[r].first + 1;
            const char16_t hira = hiragana[n - 1];
            // Katakana stand 0x60 code points after their hiragana.
            entries[n - 1] = {r, place, columns[r][place - 1], hira, char16_t(hira + 0x60)};
        }
    }
    return entries;
}();

// One row selection of the drills: bit r is row r.
using KanaRowSet = std::bitset<KanaRowCount>;

// The index i (0 to 45) of the entry whose romaji equals text exactly (same
// length, same characters, case-sensitive, nothing trimmed), or -1.
int findRomaji(const RomajiTable &table, QStringView text);

// The romaji of the ticked rows, in row order and within a row in catalogue
// order, from the given answer table.
QStringList answerPool(const RomajiTable &table, KanaRowSet ticked);

// Entry i of the table as text.
QString romajiText(const RomajiTable &table, int i);
