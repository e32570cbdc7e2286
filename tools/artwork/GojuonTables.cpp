// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fonts.h"
#include "Output.h"
#include "Palette.h"
#include "Pictures.h"

#include "kana/TableGrid.h"

#include <QPainter>
#include <QPainterPath>

namespace {

using namespace TableGrid;

// Text for a 1-bit picture: drawn with grey edges, then cut at this level.
// Cutting below the middle keeps the Mincho's hairlines, which sit under
// half a pixel of coverage, without swelling the heavy strokes much.
constexpr int MonoThreshold = 150;
// The kana are drawn as outlines with a pen this wide around them: at this
// size the Mincho's hairlines would otherwise break up at one bit per pixel.
constexpr qreal KanaEmbolden = 0.4;

// A dotted line: every other pixel along it, starting on the grid's own
// pixel parity so crossings meet cleanly.
void dotted(QPainter &p, QPoint from, QPoint to, int scale)
{
    const bool across = from.y() == to.y();
    const int length = across ? to.x() - from.x() : to.y() - from.y();
    for (int t = 0; t <= length; t += 2 * scale) {
        const QPoint at = across ? QPoint(from.x() + t, from.y()) : QPoint(from.x(), from.y() + t);
        p.fillRect(QRect(at, QSize(scale, scale)), Qt::black);
    }
}

QImage drawTable(const Fonts &fonts, bool katakana, int height, int scale)
{
    QImage picture(GojuonWidth * scale, height * scale, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(Qt::black);
    p.setFont(Fonts::font(fonts.serif, 22 * scale, true));
    p.drawText(QRect(0, 0, picture.width(), GojuonTitle * scale), Qt::AlignCenter,
               katakana ? QStringLiteral("Katakana") : QStringLiteral("Hiragana"));

    const GojuonLines lines = gojuonLines(height, scale);
    const int left = lines.left, right = lines.right, top = lines.top, bottom = lines.bottom;
    const auto columnX = [&](int c) { return lines.columnX(c); };
    const auto rowY = [&](int r) { return lines.rowY(r); };

    for (int c = 1; c < GojuonColumns; ++c)
        dotted(p, {columnX(c), top}, {columnX(c), bottom}, scale);
    for (int r = 1; r < KanaRowCount; ++r)
        dotted(p, {left, rowY(r)}, {right, rowY(r)}, scale);
    for (int i = 0; i < scale; ++i) // the solid border, one pixel at scale 1
        p.drawRect(QRect(QPoint(left + i, top + i), QPoint(right - i, bottom - i)).adjusted(0, 0, -1, -1));

    const QFont kanaFont = Fonts::font(fonts.mincho, 19 * scale);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::black);
    const QFont romajiFont = Fonts::font(fonts.sans, 12 * scale);
    const QFontMetrics kanaMetrics(kanaFont), romajiMetrics(romajiFont);
    for (int i = 0; i < KanaCount; ++i) {
        const KanaEntry &entry = KanaEntries[size_t(i)];
        const QRect cell = gojuonCell(lines, i);
        const QString kana(QChar(katakana ? entry.katakana : entry.hiragana));
        // The table's spelling of entry 45 is "wo".
        const QString romaji = romajiText(HiraRomaji, i);
        const int gap = 5 * scale;
        const int kanaWidth = kanaMetrics.horizontalAdvance(kana);
        const int total = kanaWidth + gap + romajiMetrics.horizontalAdvance(romaji);
        const int x = cell.center().x() - total / 2;
        const int baseline = cell.center().y() + 6 * scale;
        QPainterPath glyph;
        glyph.addText(x, baseline, kanaFont, kana);
        p.setPen(QPen(Qt::black, KanaEmbolden * scale));
        p.drawPath(glyph);
        p.setPen(Qt::black);
        p.setFont(romajiFont);
        p.drawText(x + kanaWidth + gap, baseline, romaji);
    }
    p.end();
    return toMono(picture, MonoThreshold);
}

} // namespace

void writeGojuonTables(Output &out, const Fonts &fonts)
{
    // The katakana table is one pixel shorter, as the table window expects.
    out.saveWithDouble(QStringLiteral("bitmaps/HIRATAB.bmp"),
                       [&](int scale) { return drawTable(fonts, false, HiraganaHeight, scale); });
    out.saveWithDouble(QStringLiteral("bitmaps/KATATAB.bmp"),
                       [&](int scale) { return drawTable(fonts, true, KatakanaHeight, scale); });
}
