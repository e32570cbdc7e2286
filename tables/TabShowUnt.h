// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pictures/NamedBitmaps.h"
#include "ui/FormWPed.h"
#include "speech/Voice.h"

#include <QImage>
#include <QList>
#include <QStringView>

#include <functional>
#include <optional>

struct TableCell;

// The table window: one reference picture (the hiragana, katakana or dakuon
// table) as the window's wallpaper, in a window whose client area is exactly
// the picture's size, centred on the desktop.  It has no controls; the user
// closes it with its caption buttons.  A click on a kana of the table says
// it.  Maximised, it shows the picture
// repeated, as every wallpapered window tiles its bitmap.
class TTabShow : public TFormWallPapered
{
    Q_OBJECT

public:
    explicit TTabShow(QWidget *parent = nullptr);

    // Where a table's picture comes from: the compiled-in bitmaps, or a
    // test's own pictures.
    using PictureLoader = std::function<std::optional<QImage>(QStringView)>;

    // A new table window owned by owner, showing the named table picture and
    // sized to it, centred and ready to be shown modally.  If the picture
    // cannot be had, no window is left behind: the user is told which table
    // could not be loaded and the result is nullptr.  A click on a kana says
    // it with voice.
    static TTabShow *forPicture(QWidget *owner, QStringView bitmapName,
                                const PictureLoader &loadPicture = loadNamedBitmap, Voice &voice = Voice::program());

private:
    // Makes a click on each cell say its kana.
    void speakCells(const QList<TableCell> &cells, Voice &voice);
    // "Write it" on each kana of a gojuon table.
    void writeCells(const QList<TableCell> &cells, bool katakana);
};
