// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fonts.h"
#include "Output.h"
#include "Pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <functional>

namespace {

// Each motif is drawn in a 16 x 16 box.  Lines of odd width sit on half
// pixels and edges on whole ones, so they land on the pixel grid at 16 x 16
// instead of smearing over two pixels; at 32 x 32 the same coordinates stay
// crisp.
using Motif = std::function<void(QPainter &)>;

constexpr int Box = 16;

void smilingFace(QPainter &p)
{
    QRadialGradient fill(QPointF(6.5, 5.5), 9);
    fill.setColorAt(0, QColor(0xFF, 0xF6, 0x9A));
    fill.setColorAt(1, QColor(0xF2, 0xC0, 0x00));
    p.setPen(QPen(QColor(0x96, 0x64, 0x00), 1));
    p.setBrush(fill);
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3A, 0x28, 0x00));
    p.drawEllipse(QRectF(5, 4.8, 1.9, 2.6));
    p.drawEllipse(QRectF(9.1, 4.8, 1.9, 2.6));
    QPainterPath smile;
    smile.moveTo(4.6, 9.2);
    smile.quadTo(8, 13.4, 11.4, 9.2);
    p.setPen(QPen(QColor(0x3A, 0x28, 0x00), 1.3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(smile);
}

void powerSymbol(QPainter &p)
{
    const QColor red(0xD0, 0x1C, 0x1C);
    // The ring is open at the top where the bar comes down into it.
    p.setPen(QPen(red, 2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(2.5, 3.5, 11, 11), 125 * 16, 290 * 16);
    p.drawLine(QPointF(8, 1.8), QPointF(8, 8));
}

void questionMark(QPainter &p, const Fonts &fonts)
{
    QLinearGradient fill(0, 1, 0, 15);
    fill.setColorAt(0, QColor(0x5E, 0x9A, 0xF0));
    fill.setColorAt(1, QColor(0x1D, 0x4F, 0xB4));
    p.setPen(QPen(QColor(0x14, 0x38, 0x84), 1));
    p.setBrush(fill);
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    const QPainterPath mark = Fonts::outline(fonts.sans, QStringLiteral("?"), true);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(centredOn(mark, QPointF(8, 8), 8.6 / mark.boundingRect().height()));
}

void grid(QPainter &p)
{
    // Three columns of five pixels under a heading row, three rows of three.
    const QRectF sheet(0.5, 2.5, 15, 12);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(sheet);
    p.setBrush(QColor(0x5B, 0x8B, 0xD6));
    p.drawRect(QRectF(0.5, 2.5, 15, 3));
    p.setPen(QPen(QColor(0x8A, 0xA4, 0xCC), 1));
    for (qreal x : {5.5, 10.5})
        p.drawLine(QPointF(x, 5.5), QPointF(x, 14.5));
    for (qreal y : {8.5, 11.5})
        p.drawLine(QPointF(0.5, y), QPointF(15.5, y));
    p.setPen(QPen(QColor(0x2E, 0x4A, 0x7A), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(sheet);
    p.drawLine(QPointF(0.5, 5.5), QPointF(15.5, 5.5));
}

void pageWithMagnifier(QPainter &p)
{
    QPainterPath page; // a sheet with its top-right corner folded down
    page.moveTo(2.5, 1.5);
    page.lineTo(9.5, 1.5);
    page.lineTo(12.5, 4.5);
    page.lineTo(12.5, 14.5);
    page.lineTo(2.5, 14.5);
    page.closeSubpath();
    p.setPen(QPen(QColor(0x6A, 0x72, 0x7C), 1));
    p.setBrush(Qt::white);
    p.drawPath(page);
    p.setBrush(QColor(0xD8, 0xDC, 0xE2));
    p.drawPolygon(QPolygonF({QPointF(9.5, 1.5), QPointF(9.5, 4.5), QPointF(12.5, 4.5)}));
    p.setPen(QPen(QColor(0xA8, 0xB0, 0xBA), 1));
    for (qreal y : {4.5, 6.5, 8.5})
        p.drawLine(QPointF(4, y), QPointF(y < 5 ? 8 : 10, y));

    // The glass overlaps the page's lower right corner.
    p.setPen(QPen(QColor(0x4A, 0x30, 0x18), 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(12.2, 12.2), QPointF(14.6, 14.6));
    p.setPen(QPen(QColor(0x24, 0x30, 0x44), 1.4));
    p.setBrush(QColor(0xB8, 0xDC, 0xFF, 220));
    p.drawEllipse(QPointF(9.5, 9.5), 3.3, 3.3);
    p.setPen(QPen(QColor(255, 255, 255, 200), 1, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(7.6, 7.6, 3.8, 3.8), 100 * 16, 70 * 16);
}

// Classic Mode's buttons: a blue rounded plate with a white sign on it.
void bluePlate(QPainter &p)
{
    QLinearGradient fill(0, 1, 0, 15);
    fill.setColorAt(0, QColor(0x62, 0x9C, 0xF2));
    fill.setColorAt(1, QColor(0x1C, 0x4C, 0xB0));
    p.setPen(QPen(QColor(0x12, 0x36, 0x80), 1));
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 3, 3);
}

void playSign(QPainter &p)
{
    bluePlate(p);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF({QPointF(6, 4.5), QPointF(11.5, 8), QPointF(6, 11.5)}));
}

void stopSign(QPainter &p)
{
    bluePlate(p);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(5, 5, 6, 6));
}

// The disabled look: the same picture in greys, lifted toward light grey so
// it reads as inactive on the wallpaper.
QImage greyed(const QImage &picture)
{
    QImage grey = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < grey.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(grey.scanLine(y));
        for (int x = 0; x < grey.width(); ++x) {
            const int level = 110 + qGray(line[x]) * 120 / 255;
            line[x] = qRgba(level, level, level, qAlpha(line[x]));
        }
    }
    return grey;
}

// A strip of two images side by side: normal, then disabled.
QImage drawStrip(const Motif &motif, int scale)
{
    QImage normal(Box * scale, Box * scale, QImage::Format_ARGB32_Premultiplied);
    normal.fill(Qt::transparent);
    QPainter p(&normal);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    motif(p);
    p.end();

    QImage strip(2 * Box * scale, Box * scale, QImage::Format_ARGB32);
    strip.fill(Qt::transparent);
    QPainter s(&strip);
    s.setCompositionMode(QPainter::CompositionMode_Source);
    s.drawImage(0, 0, normal.convertToFormat(QImage::Format_ARGB32));
    s.drawImage(Box * scale, 0, greyed(normal));
    s.end();
    return strip;
}

} // namespace

void writeButtonGlyphs(Output &out, const Fonts &fonts)
{
    const std::pair<const char *, Motif> glyphs[] = {
        {"advmode", smilingFace},
        {"exit", powerSymbol},
        {"about", [&](QPainter &p) { questionMark(p, fonts); }},
        {"tables", grid},
        {"search", pageWithMagnifier},
        {"play", playSign},
        {"stop", stopSign},
    };
    for (const auto &[name, motif] : glyphs) {
        out.saveWithDouble(QStringLiteral("glyphs/%1.png").arg(QLatin1String(name)),
                           [&](int scale) { return drawStrip(motif, scale); });
    }
}
