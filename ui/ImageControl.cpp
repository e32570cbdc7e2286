// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ImageControl.h"

#include <QPainter>

// Paints a bitmap at its own size or scaled to the control, and gives its description to screen
// readers as the accessible name. paintEvent calls stretched() only in stretch mode; the scaled
// copy made there is kept for later paints.
ImageControl::ImageControl(QWidget *parent)
    : QWidget(parent)
{
    setAccessibleName(tr("blank"));
}

void ImageControl::setPicture(const QImage &picture, const QString &description, const QImage &sharper)
{
    m_picture = picture;
    m_sharper = sharper;
    // Without this, a new picture at an unchanged size would pass the check in stretched() and the
    // old one would still be painted.
    m_stretched = QImage();
    setAccessibleName(description);
    update();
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
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    if (m_stretch) {
        painter.drawImage(QPoint(0, 0), stretched());
    } else {
        painter.drawImage(QPoint(0, 0), m_picture);
    }
}

const QImage &ImageControl::stretched()
{
    const qreal ratio = devicePixelRatioF();
    const QSize device = (QSizeF(size()) * ratio).toSize();
    if (!m_stretched.isNull() && m_stretched.size() == device && m_stretched.devicePixelRatio() == ratio)
        return m_stretched;

    const auto covers = [&](const QImage &source) {
        return source.width() >= device.width() && source.height() >= device.height();
    };
    const auto pixels = [](const QImage &source) { return qint64(source.width()) * source.height(); };
    // The fewer pixels that still cover the device pixels; else the more.
    const auto better = [&](const QImage &a, const QImage &b) -> const QImage & {
        // For a 60 x 60 control at ratio 1.5 the target is 90 x 90: a 120 x 120 rendering covers
        // it and beats a 60 x 60 one. At ratio 1 both cover, and the smaller wins.
        if (covers(a) != covers(b))
            return covers(a) ? a : b;
        if (covers(a))
            return pixels(a) <= pixels(b) ? a : b;
        return pixels(a) >= pixels(b) ? a : b;
    };
    const QImage &source = m_sharper.isNull() ? m_picture : better(m_picture, m_sharper);
    // Scaling down averages every source pixel a device pixel covers;
    // painting with a smooth transform would sample only a few of them.
    m_stretched = source.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Makes the 90 device pixels of that example count as 60 units, so the image fits the control
    // exactly.
    m_stretched.setDevicePixelRatio(ratio);
    return m_stretched;
}
