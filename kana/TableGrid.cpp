// SPDX-License-Identifier: GPL-3.0-or-later
#include "kana/TableGrid.h"

#include "kana/GenLibsUnt.h"
#include "kana/KanaSounds.h"

namespace TableGrid {

int GojuonLines::rowY(int row) const
{
    // Multiplying before dividing spreads the remainder: a span of 253 gives rows of 23, one of
    // 252 a first row of 22.
    return top + (bottom - top) * row / KanaRowCount;
}

GojuonLines gojuonLines(int height, int scale)
{
    // The 1 comes off after scaling, since right is the last pixel before the margin: 438, or 877
    // at scale 2.
    return {GojuonSide * scale, (GojuonWidth - GojuonSide) * scale - 1, GojuonTitle * scale,
            (height - GojuonSide) * scale - 1};
}

QRect gojuonCell(const GojuonLines &lines, int i)
{
    const KanaEntry &entry = KanaEntries[size_t(i)];
    // Two-point rectangles include both corners, so neighbouring cells share a line.
    return QRect(QPoint(lines.columnX(entry.column), lines.rowY(entry.row)),
                 QPoint(lines.columnX(entry.column + 1), lines.rowY(entry.row + 1)));
}

QRect dakuonCell(int row, int column)
{
    const int columnWidth = (DakuonWidth - 2 * DakuonMargin - DakuonBlockGap) / (2 * DakuonColumnCount);
    // Measured from the right edge, so pixels lost in rounding widen the gap between blocks.
    const int rightStart = DakuonWidth - DakuonMargin - DakuonColumnCount * columnWidth;
    const int rowHeight = (DakuonHeight - DakuonTitle - DakuonMargin) / DakuonLeftRows;
    const bool left = row < DakuonLeftRows;
    const int x0 = left ? DakuonMargin : rightStart;
    const int y = DakuonTitle + (left ? row : row - DakuonLeftRows) * rowHeight;
    return QRect(x0 + column * columnWidth, y, columnWidth, rowHeight);
}

} // namespace TableGrid
