// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ShadowLabel.h"

#include <QEvent>
#include <QPainter>

ShadowLabel::ShadowLabel(const QString &text, QWidget *parent)
    : QWidget(parent)
    , m_text(text)
{
    setAccessibleName(text);
    fitText();
}

void ShadowLabel::setText(const QString &text)
{
    if (m_text == text)
        return;
    m_text = text;
    setAccessibleName(text);
    fitText();
    update();
}

void ShadowLabel::setShadow(bool shadow)
{
    m_shadow = shadow;
    update();
}

QSize ShadowLabel::sizeHint() const
{
    return fontMetrics().size(Qt::TextSingleLine, m_text) + QSize(1, 1);
}

void ShadowLabel::fitText()
{
    // A minimum size holds also for geometry set while the label is hidden,
    // so whatever rectangle a layout gives, the text fits.
    setMinimumSize(sizeHint());
}

void ShadowLabel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        fitText();
    QWidget::changeEvent(event);
}

void ShadowLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
    // The text starts one pixel in, so the shadow up and to the left stays
    // inside the label.
    const QRect textRect = rect().adjusted(1, 1, 0, 0);
    if (m_shadow) {
        painter.setPen(palette().color(QPalette::Light));
        painter.drawText(textRect.translated(-1, -1), flags, m_text);
    }
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(textRect, flags, m_text);
}
