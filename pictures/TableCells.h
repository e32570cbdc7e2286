// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringView>

// Where each kana lies on the reference-table pictures (kana/TableGrid.h,
// whose grids the artwork tool draws), in the picture's own pixels at
// 100 %: what a click on a table says.
//
// A gojuon table is a grid of five columns and eleven rows under its title,
// with a dotted line between the cells; a kana's cell is what lies between
// the lines around it, and the grid's empty places (yi, ye, wu ...) hold no
// kana.  The dakuon table is ten columns of double-framed cells in two
// blocks; a kana's cell is its outer frame and what it holds, not the white
// pixel between neighbours.
struct TableCell
{
    QRect rect;
    QString clip; // kana/KanaSounds.h
};

class TableCells
{
public:
    // The cells of the table picture of that name ("HiraTab", "KataTab",
    // "Dakuon", as pictures/NamedBitmaps.h names them, in any case): 46 or
    // 25; none for any other picture.
    static QList<TableCell> of(QStringView bitmapName);

    // The clip of the cell at pos, or an empty string between the cells.
    static QString clipAt(const QList<TableCell> &cells, QPoint pos);
};
