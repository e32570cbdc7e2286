// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "kana/GenLibsUnt.h"

#include <QColor>
#include <QImage>

#include <array>

class Output;
struct Fonts;

// One writer per kind of picture, each in its own file.  Every writer draws
// at scale 1 and 2 (see Output::saveWithDouble), except the contact sheet and
// the desktop icons, which stay outside the compiled-in folders.

// The stroke colour of a catalogue row (0 to 10), the same in both scripts.
QColor rowColour(int row);

// The 2 x 46 kana pictures, kana/hira/NN.png and kana/kata/NN.png; the
// single-size ones are handed back for the contact sheet.
struct KanaSet
{
    std::array<QImage, KanaCount> hiragana;
    std::array<QImage, KanaCount> katakana;
};
KanaSet writeKanaPictures(Output &out, const Fonts &fonts);

// contact-sheet.png: every kana picture with its romaji, for reviewers.
void writeContactSheet(Output &out, const Fonts &fonts, const KanaSet &kana);

// The named bitmaps under bitmaps/, and beside the wallpaper its dark twin,
// which the program loads by its path rather than by a name.
void writeWallpaper(Output &out, const Fonts &fonts);     // SFONDO.bmp, SFONDO-DARK.bmp
void writeBlankPicture(Output &out);                      // EMPTY.bmp
void writeGojuonTables(Output &out, const Fonts &fonts);  // HIRATAB.bmp, KATATAB.bmp
void writeDakuonTable(Output &out, const Fonts &fonts);   // DAKUON.bmp

// The main window's and Classic Mode's button glyphs under glyphs/.
void writeButtonPlates(Output &out, const Fonts &fonts);  // simphira, simpkata
void writeButtonGlyphs(Output &out, const Fonts &fonts);  // 16 x 16 strips

// The application icon, the About box logo, the Windows icon and the
// desktop icons.
void writeAppIcons(Output &out, const Fonts &fonts);
