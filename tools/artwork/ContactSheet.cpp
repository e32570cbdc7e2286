// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fonts.h"
#include "Output.h"
#include "Pictures.h"

#include <QPainter>

// One page for reviewing the kana pictures: each kana's hiragana and
// katakana side by side over its romaji, laid out in the gojuon grid (rows
// a to n, vowel columns a i u e o), so a wrong or badly drawn kana stands out
// among its neighbours.  It is not compiled in.
void writeContactSheet(Output &out, const Fonts &fonts, const KanaSet &kana)
{
    constexpr int Picture = 60, Gap = 4, Margin = 16, Header = 40;
    constexpr int CellWidth = 2 * Picture + Gap + 20, CellHeight = Picture + 28;
    QImage sheet(2 * Margin + 5 * CellWidth, Header + Margin + KanaRowCount * CellHeight,
                 QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    p.setRenderHint(QPainter::TextAntialiasing);

    p.setFont(Fonts::font(fonts.serif, 20, true));
    p.setPen(QColor(0x30, 0x30, 0x30));
    p.drawText(QRect(Margin, 0, sheet.width() - 2 * Margin, Header), Qt::AlignVCenter,
               QStringLiteral("Torvelin kana pictures: hiragana | katakana"));

    for (int i = 0; i < KanaCount; ++i) {
        const KanaEntry &entry = KanaEntries[size_t(i)];
        const int x = Margin + entry.column * CellWidth;
        const int y = Header + entry.row * CellHeight;
        p.drawImage(x, y, kana.hiragana[size_t(i)]);
        p.drawImage(x + Picture + Gap, y, kana.katakana[size_t(i)]);
        const QRect label(x, y + Picture + 2, 2 * Picture + Gap, 20);
        p.setPen(QColor(0x90, 0x90, 0x90));
        p.setFont(Fonts::font(fonts.sans, 11));
        p.drawText(label, Qt::AlignLeft | Qt::AlignVCenter, QString::number(i + 1));
        p.setPen(Qt::black);
        p.setFont(Fonts::font(fonts.sans, 15, true));
        // The drills' spelling: entry 45 reads "wo".
        p.drawText(label, Qt::AlignCenter, romajiText(HiraRomaji, i));
    }
    p.end();
    out.save(sheet, QStringLiteral("contact-sheet.png"));
}
