// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/Keys.h"

#include <QChar>
#include <QKeyCombination>
#include <QPoint>
#include <QString>

#include <functional>

class TFormWallPapered;
class QWidget;

// "Write it" on the pictures of kana: a context menu item on the picture and
// a key of its window, both asking the window to have the kana written
// (TFormWallPapered::writeRequested), which the shell answers with the
// Writing window.  The key writes the kana under the pointer, or else the
// first picture's.  Where a picture shows no kana (a blank frame, a gap
// between a table's cells) the item is greyed and the key does nothing.
// The picture's own actions (QWidget::actions) follow it in the menu.
//
// The key is the key map's (ui/Keys.h).
inline constexpr QKeyCombination WriteItKey = Keys::WriteIt;

// The kana a picture shows at a point of it, or a null QChar.
using KanaAt = std::function<QChar(QPoint)>;

void addWriteIt(TFormWallPapered *window, QWidget *picture, KanaAt kanaAt);

// The catalogue's kana a clip says (kana/KanaSounds.h), in either script; a
// null QChar for a clip of no catalogue kana.
QChar kanaOfClip(const QString &clip, bool katakana);
// Catalogue entry i's kana (0 to 45); a null QChar outside it.
QChar catalogueKana(int i, bool katakana);
