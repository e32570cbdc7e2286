// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/HistoryChart.h"

#include "pictures/Colours.h"
#include "ui/Look.h"
#include "ui/UiFont.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

// Draws the answers of a run of days as bars, with the share of right ones as a line over them.
// setDays() stores the tallies and asks for a repaint; sizes, points and colours are worked out
// anew from them and the widget's present size. bar() and accuracyPoint() both divide plot() into
// one equal step a day, which keeps a day's dot over the middle of its bar.
constexpr QSize PreferredSize{330, 150};
// Room for the scales: answers on the left, per cent on the right, the
// first and last day below.
constexpr int LeftScale = 30;
constexpr int RightScale = 42;
constexpr int TopMargin = 8;
constexpr int BottomScale = 18;
constexpr double BarShare = 0.7; // of a day's width; the rest is the gap
const QColor LightField(0xfb, 0xfb, 0xf7);
const QColor Bars(0x3d, 0x6f, 0xb6);
const QColor Accuracy(0xd9, 0x6c, 0x10);

} // namespace

HistoryChart::HistoryChart(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("History"));
    setFrameShape(QFrame::StyledPanel);
    setFont(UiFont::font());
    // There is nothing here to operate, so Tab passes the chart by.
    setFocusPolicy(Qt::NoFocus);
}

void HistoryChart::setDays(const QList<DayTally> &days)
{
    m_days = days;
    update();
}

QSize HistoryChart::sizeHint() const
{
    return PreferredSize;
}

// What the scales leave free: contents of 330 x 150 would give a plot of 258 x 124, or 8.6 pixels
// for each of 30 days.
QRectF HistoryChart::plot() const
{
    return QRectF(contentsRect()).adjusted(LeftScale, TopMargin, -RightScale, -BottomScale);
}

// 0 when no day has answers; bar() divides by this after it has found a day with some, so its
// divisor is at least 1.
int HistoryChart::mostAnswers() const
{
    int most = 0;
    for (const DayTally &d : m_days)
        most = std::max(most, d.answers);
    return most;
}

QRectF HistoryChart::bar(int i) const
{
    if (i < 0 || i >= m_days.size() || m_days[i].answers <= 0)
        return {};
    const QRectF area = plot();
    const double step = area.width() / m_days.size();
    // Relative to the busiest day, whose bar fills the plot: 10 answers beside a best day of 20
    // reach half way up.
    const double height = area.height() * m_days[i].answers / mostAnswers();
    const double width = step * BarShare;
    // Half of the gap goes on either side of the bar.
    return QRectF(area.left() + i * step + (step - width) / 2, area.bottom() - height, width, height);
}

QPointF HistoryChart::accuracyPoint(int i) const
{
    if (i < 0 || i >= m_days.size() || m_days[i].answers <= 0)
        return {};
    const QRectF area = plot();
    const double step = area.width() / m_days.size();
    // On a scale of its own, apart from the bars': 9 right of 12 lies at 0.75 of the plot's
    // height, however busy the other days were.
    const double share = double(m_days[i].right) / m_days[i].answers;
    return {area.left() + (i + 0.5) * step, area.bottom() - area.height() * share};
}

QColor HistoryChart::fieldColour() const
{
    return Look::field(LightField);
}

QColor HistoryChart::barColour() const
{
    // Bars are shapes, not letters: 3 : 1 against the field.
    return Colours::readableOn(Bars, {fieldColour()}, 3.0);
}

QColor HistoryChart::accuracyColour() const
{
    return Colours::readableOn(Accuracy, {fieldColour()}, 3.0);
}

QColor HistoryChart::textColour() const
{
    // Starts from the look's extreme, white or black, and keeps the default ratio of 4.5, as this
    // colour is for letters.
    return Colours::readableOn(Look::current() == Look::Kind::Dark ? Qt::white : Qt::black, {fieldColour()});
}

void HistoryChart::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.fillRect(contentsRect(), fieldColour());
    // QFrame::paintEvent() opens a painter of its own on this widget, and two may not be active on
    // it at once; hence the end here and the new begin after it.
    painter.end();
    QFrame::paintEvent(event);

    painter.begin(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = plot();
    const QColor text = textColour();
    painter.setFont(font());

    // The scales: the busiest day's answers, and 0 to 100 %.
    QColor rule = text;
    rule.setAlphaF(0.35f);
    painter.setPen(QPen(rule, 1));
    painter.drawLine(area.bottomLeft(), area.bottomRight());
    painter.drawLine(area.topLeft(), area.topRight());
    painter.setPen(text);
    // A box 12 high, centred on the plot's top line; moved down by the plot's height it is centred
    // on the bottom line. The 4 pixels taken off its width keep the figures clear of the plot.
    const QRectF leftScale(contentsRect().left(), area.top() - 6, LeftScale - 4, 12);
    painter.drawText(leftScale, Qt::AlignRight | Qt::AlignVCenter, QString::number(mostAnswers()));
    painter.drawText(leftScale.translated(0, area.height()), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("0"));
    const QRectF rightScale(area.right() + 4, area.top() - 6, RightScale - 4, 12);
    painter.setPen(accuracyColour());
    painter.drawText(rightScale, Qt::AlignLeft | Qt::AlignVCenter, tr("100 %"));
    painter.drawText(rightScale.translated(0, area.height()), Qt::AlignLeft | Qt::AlignVCenter, tr("0 %"));
    painter.setPen(text);
    // With 30 days the first is 29 days ago; an empty list counts as 0.
    const QRectF below(area.left(), area.bottom() + 2, area.width(), BottomScale - 2);
    //: below the first day of the history: as many days ago as it shows
    painter.drawText(below, Qt::AlignLeft | Qt::AlignVCenter, tr("%n days ago", "", int(std::max<qsizetype>(0, m_days.size() - 1))));
    painter.drawText(below, Qt::AlignRight | Qt::AlignVCenter, tr("today"));

    painter.setPen(Qt::NoPen);
    painter.setBrush(barColour());
    // A day without answers gives an empty rectangle, which without a pen leaves no mark.
    for (int i = 0; i < m_days.size(); ++i)
        painter.drawRect(bar(i));

    // The share of right answers, joined from one practised day to the next.
    QPainterPath line;
    QList<QPointF> points;
    for (int i = 0; i < m_days.size(); ++i) {
        const QPointF p = accuracyPoint(i);
        // Its point is a null one, which would pull the line to the widget's top left corner.
        if (m_days[i].answers <= 0)
            continue;
        points.isEmpty() ? line.moveTo(p) : line.lineTo(p);
        points.append(p);
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(accuracyColour(), 2));
    painter.drawPath(line);
    // The dots also show a practised day that stands alone, for which the path has no line to
    // draw.
    painter.setBrush(accuracyColour());
    for (const QPointF &p : points)
        painter.drawEllipse(p, 2.5, 2.5);
}
