// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FilledGroupBox.h"

#include <QPainter>
#include <QStyle>
#include <qdrawutil.h>

namespace {

constexpr int CaptionLeft = 8;
constexpr int CaptionPadding = 1; // the colour around the caption, clear of the frame line

} // namespace

FilledGroupBox::FilledGroupBox(const QString &title, const QColor &colour, QWidget *parent)
    : QGroupBox(title, parent)
    , m_colour(colour)
{
}

void FilledGroupBox::setFill(const QColor &colour)
{
    m_colour = colour;
    update();
}

void FilledGroupBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The colour covers the strip of the caption above the frame too.
    painter.fillRect(rect(), m_colour);
    const QFontMetrics metrics = fontMetrics();
    const QRect frame = rect().adjusted(0, metrics.height() / 2, 0, 0);
    qDrawShadeRect(&painter, frame, palette(), true, 1, 0);

    const QString caption = title();
    if (caption.isEmpty())
        return;
    const QRect captionRect(CaptionLeft, 0,
                            metrics.horizontalAdvance(caption) + 2 * CaptionPadding, metrics.height());
    painter.fillRect(captionRect, m_colour);
    style()->drawItemText(&painter, captionRect, Qt::AlignCenter | Qt::TextSingleLine, palette(),
                          isEnabled(), caption, QPalette::WindowText);
}
