// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Bevel.h"

#include <QPainter>

// Paints a two-tone edge in the palette's Dark and Light colours along the widget's own borders,
// for the shape fixed at construction.
Bevel::Bevel(Shape shape, QWidget *parent)
    : QWidget(parent)
    , m_shape(shape)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Bevel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QColor dark = palette().color(QPalette::Dark);
    const QColor light = palette().color(QPalette::Light);
    // drawLine paints both end points, so a 10-pixel-wide bevel runs from 0 to 9.
    const int right = width() - 1;
    const int bottom = height() - 1;
    switch (m_shape) {
    case Shape::Box:
        painter.setPen(dark);
        painter.drawLine(0, 0, right, 0);
        painter.drawLine(0, 0, 0, bottom);
        // Light goes second and so takes the two shared corners, top right and bottom left, from
        // the dark lines.
        painter.setPen(light);
        painter.drawLine(0, bottom, right, bottom);
        painter.drawLine(right, 0, right, bottom);
        break;
    case Shape::HLine:
        painter.setPen(dark);
        painter.drawLine(0, 0, right, 0);
        painter.setPen(light);
        painter.drawLine(0, 1, right, 1);
        break;
    case Shape::VLine:
        painter.setPen(dark);
        painter.drawLine(0, 0, 0, bottom);
        painter.setPen(light);
        painter.drawLine(1, 0, 1, bottom);
        break;
    }
}
