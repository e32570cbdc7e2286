// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ImageControl.h"

#include <QPainter>

ImageControl::ImageControl(QWidget *parent)
    : QWidget(parent)
{
    setAccessibleName(tr("blank"));
}

void ImageControl::setPicture(const QImage &picture, const QString &description)
{
    m_picture = picture;
    setAccessibleName(description);
    update();
    Q_EMIT pictureChanged();
}

void ImageControl::clear()
{
    setPicture(QImage(), tr("blank"));
}

void ImageControl::setStretch(bool stretch)
{
    if (m_stretch == stretch)
        return;
    m_stretch = stretch;
    update();
}

void ImageControl::paintEvent(QPaintEvent *)
{
    ++m_paintCount;
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    if (m_stretch) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(rect(), m_picture);
    } else {
        painter.drawImage(QPoint(0, 0), m_picture);
    }
}
