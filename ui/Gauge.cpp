// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Gauge.h"

#include <QPainter>

#include <algorithm>

namespace {

// Draws a percentage bar with its number and keeps range, value and spoken description in step.
// The setters for minimum, maximum and progress pass through setValues, which sets the range first
// and then the clamped value. The bar's width, the painted text and the description rest on
// percentDone(), so they agree.
constexpr QRgb BarColour = qRgb(0, 0, 0);
constexpr QRgb BackColour = qRgb(255, 255, 255);
constexpr int Border = 1;

QString percentText(int percent)
{
    return QStringLiteral("%1%").arg(percent);
}

} // namespace

Gauge::Gauge(QWidget *parent)
    : QProgressBar(parent)
{
    setAccessibleName(tr("Progress"));
    setValues(0, 100, 0);
    setAccessibleDescription(percentText(percentDone()));
}

int Gauge::percentage(int minimum, int maximum, int progress)
{
    if (maximum <= minimum)
        return 0;
    // In 64 bits: the span of two ints times 100 does not fit in 32.
    const qint64 done = qint64(progress) - minimum;
    // Integer division drops the fraction: 2 of 3 gives 200 / 3 = 66, and 100 is reached only at
    // the maximum itself.
    return int(done * 100 / (qint64(maximum) - minimum));
}

QString Gauge::text() const
{
    return percentText(percentDone());
}

void Gauge::setMinimum(int minimum)
{
    // The old value goes along as it is and setValues clamps it: at 20 in 0 to 100, a minimum of
    // 50 moves it to 50.
    setValues(minimum, std::max(minimum, maximum()), value());
}

void Gauge::setMaximum(int maximum)
{
    setValues(std::min(minimum(), maximum), maximum, value());
}

void Gauge::setProgress(int progress)
{
    setValues(minimum(), maximum(), progress);
}

void Gauge::setValues(int minimum, int maximum, int progress)
{
    // Read before setRange, which may itself reset a value that falls outside the new range.
    const int shown = percentDone();
    // QProgressBar repaints and tells a screen reader of every new value.
    setRange(minimum, maximum);
    setValue(std::clamp(progress, minimum, maximum));
    if (percentDone() != shown)
        setAccessibleDescription(percentText(percentDone()));
}

QSize Gauge::sizeHint() const
{
    return {129, 49};
}

void Gauge::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int percent = percentDone();
    const QRect inside = rect().adjusted(Border, Border, -Border, -Border);
    // At the hinted width of 129 the inside is 127 wide, so 50 percent gives a bar of 63 and
    // leaves 64 for the rest.
    const int barWidth = inside.width() * percent / 100;
    const QRect bar(inside.topLeft(), QSize(barWidth, inside.height()));
    const QRect rest = inside.adjusted(barWidth, 0, 0, 0);

    painter.setPen(QColor(BarColour));
    painter.setBrush(Qt::NoBrush);
    // A one-pixel pen draws the right and bottom lines one pixel beyond the rectangle, hence the
    // -1.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.fillRect(bar, QColor(BarColour));
    painter.fillRect(rest, QColor(BackColour));

    // The text twice, each time clipped to one part, in the colour of the
    // other part.
    const QString text = percentText(percent);
    painter.setClipRect(rest);
    painter.setPen(QColor(BarColour));
    painter.drawText(inside, Qt::AlignCenter, text);
    painter.setClipRect(bar);
    painter.setPen(QColor(BackColour));
    painter.drawText(inside, Qt::AlignCenter, text);
}
