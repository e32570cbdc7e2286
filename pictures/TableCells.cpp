// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/TableCells.h"

#include "kana/GenLibsUnt.h"
#include "kana/KanaSounds.h"
#include "kana/TableGrid.h"

#include <algorithm>

namespace {

using namespace TableGrid;

// Pairs the places on a reference table with the sound clips they stand for. TableCells::of()
// picks the builder by the picture's name, and the builders take their rectangles from TableGrid,
// so clicks and drawn lines share one geometry. clipAt() then searches such a list for a point.
QList<TableCell> gojuonCells(int height)
{
    const GojuonLines lines = gojuonLines(height);
    QList<TableCell> cells;
    cells.reserve(KanaCount);
    // Inside the lines: the line pixels themselves are the grid's.
    for (int i = 0; i < KanaCount; ++i)
        cells.append({gojuonCell(lines, i).adjusted(1, 1, -1, -1), kanaClip(i)});
    return cells;
}

QList<TableCell> dakuonCells()
{
    QList<TableCell> cells;
    cells.reserve(DakuonRowCount * DakuonColumnCount);
    for (int r = 0; r < DakuonRowCount; ++r) {
        // One pixel comes off each side, so a rectangle 30 wide becomes 28.
        for (int c = 0; c < DakuonColumnCount; ++c)
            cells.append({dakuonCell(r, c).adjusted(1, 1, -1, -1), dakuonClip(r, c)});
    }
    return cells;
}

} // namespace

QList<TableCell> TableCells::of(QStringView bitmapName)
{
    // The two gojuon tables differ here in their height alone, from which gojuonLines() works out
    // the grid.
    if (bitmapName.compare(u"HiraTab", Qt::CaseInsensitive) == 0)
        return gojuonCells(HiraganaHeight);
    if (bitmapName.compare(u"KataTab", Qt::CaseInsensitive) == 0)
        return gojuonCells(KatakanaHeight);
    if (bitmapName.compare(u"Dakuon", Qt::CaseInsensitive) == 0)
        return dakuonCells();
    return {};
}

QString TableCells::clipAt(const QList<TableCell> &cells, QPoint pos)
{
    // A linear search, enough for 46 cells at the most.
    const auto cell = std::find_if(cells.cbegin(), cells.cend(),
                                   [pos](const TableCell &c) { return c.rect.contains(pos); });
    return cell == cells.cend() ? QString() : cell->clip;
}
