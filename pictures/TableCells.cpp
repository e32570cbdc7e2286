// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/TableCells.h"

#include "kana/GenLibsUnt.h"
#include "kana/KanaSounds.h"

#include <algorithm>

namespace {

// The gojuon tables: the title's band, then the grid with a margin on the
// left, the right and below it.  The katakana table is a pixel shorter.
constexpr int GojuonWidth = 443;
constexpr int HiraganaHeight = 292;
constexpr int KatakanaHeight = 291;
constexpr int GojuonTitle = 34;
constexpr int GojuonSide = 4;
constexpr int GojuonColumns = 5;

// The dakuon table: rows ga, za and da in the left block, ba and pa in the
// right one, each cell with a white pixel around its frame.
constexpr int DakuonWidth = 343;
constexpr int DakuonHeight = 220;
constexpr int DakuonTitle = 34;
constexpr int DakuonMargin = 6;
constexpr int DakuonBlockGap = 9;
constexpr int DakuonLeftRows = 3;

QList<TableCell> gojuonCells(int height)
{
    // The lines sit on whole pixels, the spare pixels spread over the rows
    // and columns as the grid was drawn.
    const int left = GojuonSide, right = GojuonWidth - GojuonSide - 1;
    const int top = GojuonTitle, bottom = height - GojuonSide - 1;
    const auto columnX = [&](int c) { return left + (right - left) * c / GojuonColumns; };
    const auto rowY = [&](int r) { return top + (bottom - top) * r / KanaRowCount; };

    QList<TableCell> cells;
    cells.reserve(KanaCount);
    for (int i = 0; i < KanaCount; ++i) {
        const KanaEntry &entry = KanaEntries[size_t(i)];
        // Inside the lines: the line pixels themselves are the grid's.
        const QRect rect(QPoint(columnX(entry.column) + 1, rowY(entry.row) + 1),
                         QPoint(columnX(entry.column + 1) - 1, rowY(entry.row + 1) - 1));
        cells.append({rect, kanaClip(i + 1)});
    }
    return cells;
}

QList<TableCell> dakuonCells()
{
    const int columnWidth = (DakuonWidth - 2 * DakuonMargin - DakuonBlockGap) / (2 * DakuonColumnCount);
    const int rightStart = DakuonWidth - DakuonMargin - DakuonColumnCount * columnWidth;
    const int rowHeight = (DakuonHeight - DakuonTitle - DakuonMargin) / DakuonLeftRows;

    QList<TableCell> cells;
    cells.reserve(DakuonRowCount * DakuonColumnCount);
    for (int r = 0; r < DakuonRowCount; ++r) {
        const bool left = r < DakuonLeftRows;
        const int x0 = left ? DakuonMargin : rightStart;
        const int y = DakuonTitle + (left ? r : r - DakuonLeftRows) * rowHeight;
        for (int c = 0; c < DakuonColumnCount; ++c) {
            const QRect cell(x0 + c * columnWidth, y, columnWidth, rowHeight);
            cells.append({cell.adjusted(1, 1, -1, -1), dakuonClip(r, c)});
        }
    }
    return cells;
}

} // namespace

QList<TableCell> TableCells::of(QStringView bitmapName)
{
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
    const auto cell = std::find_if(cells.cbegin(), cells.cend(),
                                   [pos](const TableCell &c) { return c.rect.contains(pos); });
    return cell == cells.cend() ? QString() : cell->clip;
}
