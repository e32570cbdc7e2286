// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/HearingSign.h"

#include "ui/UiFont.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

// The card and its ink, the colours of the kana pictures.
constexpr QColor Card{255, 255, 255};
constexpr QColor Ink{32, 32, 32};
// Grey, for the loudspeaker that cannot sound: it stays readable on white
// (5.7 : 1) while the note's black reads first.
constexpr QColor Muted{110, 110, 110};

// The glyph in a 100 x 100 box: the loudspeaker's body and cone on the left,
// and either three waves or a cross on the right.
void drawLoudspeaker(QPainter &painter, QRectF box, bool sounds)
{
    painter.save();
    painter.translate(box.topLeft());
    painter.scale(box.width() / 100.0, box.height() / 100.0);
    const QColor colour = sounds ? Ink : Muted;
    QPainterPath speaker;
    speaker.addRect(QRectF(8, 37, 18, 26));
    speaker.moveTo(26, 37);
    speaker.lineTo(48, 17);
    speaker.lineTo(48, 83);
    speaker.lineTo(26, 63);
    speaker.closeSubpath();
    painter.fillPath(speaker.simplified(), colour);
    QPen pen(colour, 7, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    if (sounds) {
        for (const double r : {14.0, 26.0, 38.0})
            painter.drawArc(QRectF(48 - r, 50 - r, 2 * r, 2 * r), -45 * 16, 90 * 16);
    } else {
        painter.drawLine(QPointF(62, 37), QPointF(88, 63));
        painter.drawLine(QPointF(88, 37), QPointF(62, 63));
    }
    painter.restore();
}

QRectF squareIn(QRectF area, double side)
{
    return QRectF(area.center().x() - side / 2, area.center().y() - side / 2, side, side);
}

} // namespace

HearingSign::HearingSign(QWidget *parent)
    : QAbstractButton(parent)
{
    // F3 is its key in the drill: it needs no focus of its own.
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
}

void HearingSign::setNote(const QString &note, bool sounds)
{
    if (note == m_note && sounds == m_sounds)
        return;
    m_note = note;
    m_sounds = sounds;
    update();
}

void HearingSign::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), Card);
    const QRectF area = QRectF(rect()).adjusted(6, 6, -6, -6);
    if (m_note.isEmpty()) {
        drawLoudspeaker(painter, squareIn(area, std::min(area.width(), area.height()) * 0.75), m_sounds);
        return;
    }
    // The note whole, and the loudspeaker above it in the room left, up to
    // two fifths of the card: a longer note in another language shrinks it.
    painter.setFont(UiFont::font());
    const int flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
    const QRectF text = painter.boundingRect(area, flags, m_note);
    constexpr double Gap = 4;
    const double glyph = std::min(area.height() * 0.4, area.height() - text.height() - Gap);
    const double top = area.top() + std::max(0.0, (area.height() - text.height() - Gap - std::max(glyph, 0.0)) / 2);
    if (glyph >= 12)
        drawLoudspeaker(painter, QRectF(area.center().x() - glyph / 2, top, glyph, glyph), m_sounds);
    painter.setPen(Ink);
    painter.drawText(QRectF(area.left(), top + std::max(glyph, 0.0) + Gap, area.width(), text.height()), flags,
                     m_note);
}
