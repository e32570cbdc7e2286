// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

// The grids of the reference-table pictures: where the artwork tool draws
// each kana's cell (tools/artwork) and where a click on the table finds it
// again (pictures/TableCells), figured once so that the two cannot drift.
// Every figure is in the picture's own pixels at 100 %; the tool draws its
// 200 % pictures with scale 2.
namespace TableGrid {

// The gojuon tables: the title's band, then a grid of five columns and
// eleven rows with a margin on the left, the right and below it.  The
// katakana table is a pixel shorter.
inline constexpr int GojuonWidth = 443;
inline constexpr int HiraganaHeight = 292;
inline constexpr int KatakanaHeight = 291;
inline constexpr int GojuonTitle = 34;
inline constexpr int GojuonSide = 4;
inline constexpr int GojuonColumns = 5;

// The lines of a gojuon table's grid.  They sit on whole pixels; the spare
// pixels spread over the rows and columns, so that the two tables, one
// pixel apart in height, share everything but one row's height.
struct GojuonLines
{
    int left;
    int right;
    int top;
    int bottom;

    int columnX(int column) const { return left + (right - left) * column / GojuonColumns; }
    int rowY(int row) const;
};

GojuonLines gojuonLines(int height, int scale = 1);
// The cell of catalogue index i (0 to 45), from the line before it to the
// line after it, both included.
QRect gojuonCell(const GojuonLines &lines, int i);

// The dakuon table: rows ga, za and da in the left block, ba and pa in the
// right one, ten columns in all sharing the width that the margins and the
// gap between the blocks leave.
inline constexpr int DakuonWidth = 343;
inline constexpr int DakuonHeight = 220;
inline constexpr int DakuonTitle = 34;
inline constexpr int DakuonMargin = 6;
inline constexpr int DakuonBlockGap = 9;
inline constexpr int DakuonLeftRows = 3;

// The cell of the kana in the given row (0 ga to 4 pa) and column (0 a to
// 4 o), with the white pixel around its frame.
QRect dakuonCell(int row, int column);

} // namespace TableGrid
