// SPDX-License-Identifier: GPL-3.0-or-later
#include "writing/PracticeSquare.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr double Size = KanaStrokes::ModelSize;
// Widths in model units: the model as a brush writes it, the learner's ink
// a little finer so the faint model shows around it.
constexpr double ModelWidth = 6;
constexpr double InkWidth = 5;

// Fixed colours on the white card, each readable on white.
constexpr QColor Card{255, 255, 255};
constexpr QColor Edge{128, 128, 128};
constexpr QColor Guide{226, 160, 160};
constexpr QColor FaintModel{220, 220, 220};
constexpr QColor Ink{32, 32, 32};
constexpr QColor Refused{192, 24, 24};
constexpr QColor Hint{224, 112, 0};
// Partly transparent, so that the ink under the model still shows through.
constexpr QColor Over{32, 96, 208, 150};
constexpr QColor Number{176, 16, 16};

// The curve is a start point followed by threes: two control points and an end point. Seven points
// give two cubics (i = 1 and 4); a last group of fewer than three is left out. The curve must have
// at least its start point.
QPainterPath pathOf(const KanaStrokes::Stroke &stroke)
{
    QPainterPath path(stroke.curve.first());
    for (qsizetype i = 1; i + 2 < stroke.curve.size(); i += 3)
        path.cubicTo(stroke.curve[i], stroke.curve[i + 1], stroke.curve[i + 2]);
    return path;
}

// The line through the points as far as fraction, which counts points and not length. With 5
// points and 0.6, end is 2.4: lines run to points 1 and 2, then 0.4 of the way to point 3.
QPainterPath pathOf(const QList<QPointF> &points, double fraction = 1)
{
    QPainterPath path;
    if (points.isEmpty())
        return path;
    path.moveTo(points.first());
    const double end = std::clamp(fraction, 0.0, 1.0) * double(points.size() - 1);
    const qsizetype whole = qsizetype(end);
    for (qsizetype i = 1; i <= whole; ++i)
        path.lineTo(points[i]);
    // At fraction 1 whole is the last index, and this test keeps the code from reading past it.
    if (whole + 1 < points.size() && end > whole)
        path.lineTo(points[whole] + (points[whole + 1] - points[whole]) * (end - whole));
    // A single point still shows as a dot.
    if (path.elementCount() == 1)
        path.lineTo(points.first());
    return path;
}

// The width is in the painter's current units, so under paintEvent's scaling the lines thicken
// with the square.
void strokePath(QPainter &painter, const QPainterPath &path, QColor colour, double width)
{
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
}

// A stroke's number just before its start, against the way it sets off.
void drawNumber(QPainter &painter, const KanaStrokes::Stroke &stroke, int number)
{
    const QPointF start = stroke.points.first();
    // The direction is taken from a point up to four further on. A stroke from (50, 50) with that
    // point at (50, 58) gives (0, -1), so the number's disc is centred at (50, 42). Where the two
    // points coincide there is no direction, and the number goes up and to the left.
    QPointF away = start - stroke.points[std::min<qsizetype>(4, stroke.points.size() - 1)];
    const double length = std::hypot(away.x(), away.y());
    away = length > 0 ? away / length : QPointF(-1, -1);
    const QRectF box(start + away * 8 - QPointF(5, 5), QSizeF(10, 10));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 220));
    painter.drawEllipse(box);
    QFont font = painter.font();
    font.setPixelSize(8);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Number);
    painter.drawText(box, Qt::AlignCenter, QString::number(number));
}

} // namespace

// The show animation gets its real duration in showMe(), since that depends on the strokes.
PracticeSquare::PracticeSquare(QWidget *parent)
    : QWidget(parent)
    , m_show(animation(0))
    , m_fade(animation(FadeTime))
    , m_flash(animation(FlashTime))
{
    setObjectName(QStringLiteral("PracticeSquare"));
    setAccessibleName(tr("Practice square"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The square leaves margins that paintEvent does not fill, so Qt has to paint the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    // finished comes only when an animation reaches its end, not when stop() cuts it short;
    // clearInk() therefore resets the fields itself.
    connect(m_show, &QVariantAnimation::finished, this, &PracticeSquare::showFinished);
    connect(m_fade, &QVariantAnimation::finished, this, [this] { m_refused.clear(); });
    connect(m_flash, &QVariantAnimation::finished, this, [this] { m_flashed = -1; });
}

// The animations only repaint: each paint reads their current value.  They
// run on the event loop's timer at the display's pace and never hold input.
QVariantAnimation *PracticeSquare::animation(int duration)
{
    auto *a = new QVariantAnimation(this);
    a->setStartValue(0.0);
    a->setEndValue(1.0);
    a->setDuration(duration);
    connect(a, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
    return a;
}

// Kept and flashed strokes refer to m_strokes by index, so they must go when the list changes.
void PracticeSquare::setStrokes(const QList<KanaStrokes::Stroke> &strokes)
{
    m_strokes = strokes;
    clearInk();
}

void PracticeSquare::setModelShown(bool shown)
{
    m_modelShown = shown;
    update();
}

void PracticeSquare::setModelOver(bool over)
{
    m_modelOver = over;
    update();
}

// Drops a stroke half drawn: with m_drawing false, the release that follows emits no strokeDrawn.
void PracticeSquare::setTakesStrokes(bool takes)
{
    m_takesStrokes = takes;
    m_drawing = false;
    m_ink.clear();
    setCursor(takes ? Qt::CrossCursor : Qt::ArrowCursor);
    update();
}

// Each stroke's start and duration in milliseconds, one pair per stroke in order. Strokes of 400
// and 300 ms start at 0 and at 400 plus the pause. WritingSpeed is in model units per second.
QList<QPair<int, int>> PracticeSquare::showTimes() const
{
    QList<QPair<int, int>> times;
    int at = 0;
    for (const KanaStrokes::Stroke &stroke : m_strokes) {
        double length = 0;
        for (qsizetype i = 1; i < stroke.points.size(); ++i)
            length += std::hypot(stroke.points[i].x() - stroke.points[i - 1].x(),
                                 stroke.points[i].y() - stroke.points[i - 1].y());
        const int duration = int(length / WritingSpeed * 1000);
        times.append({at, duration});
        at += duration + PauseBetweenStrokes;
    }
    return times;
}

// Ends with the last stroke, without the pause that showTimes() adds after it.
int PracticeSquare::showTime() const
{
    const auto times = showTimes();
    return times.isEmpty() ? 0 : times.last().first + times.last().second;
}

void PracticeSquare::showMe()
{
    // start() does nothing on a running animation, so it is stopped first to begin again from the
    // first stroke.
    m_show->stop();
    m_showOnCard = true;
    // Without strokes showTime() is 0; the animation then still runs for 1 ms and reaches its end.
    m_show->setDuration(std::max(1, showTime()));
    m_show->start();
}

bool PracticeSquare::isShowing() const
{
    return m_show->state() == QAbstractAnimation::Running;
}

// With snap the model's stroke at index is painted in place of the drawn one; an index past the
// last stroke falls back to the drawn points. The index must not be negative.
void PracticeSquare::keepStroke(int index, const QList<QPointF> &drawn, bool snap)
{
    m_kept.append({index, drawn, snap});
    update();
}

// Holds one refused stroke at a time: a new one replaces the last and starts the fade afresh.
void PracticeSquare::refuseStroke(const QList<QPointF> &drawn)
{
    m_refused = drawn;
    m_fade->stop();
    m_fade->start();
}

void PracticeSquare::flashStroke(int index)
{
    m_flashed = index;
    m_flash->stop();
    m_flash->start();
}

void PracticeSquare::clearInk()
{
    m_kept.clear();
    m_ink.clear();
    m_drawing = false;
    m_refused.clear();
    m_flashed = -1;
    m_modelOver = false;
    m_showOnCard = false;
    m_show->stop();
    m_fade->stop();
    m_flash->stop();
    update();
}

// The largest centred square with a pixel to spare on each side: a 300 by 200 widget gives side
// 198 at (51, 1). The side is at least 1, so toModel() does not divide by zero.
QRectF PracticeSquare::squareRect() const
{
    const double side = std::max(1, std::min(width(), height()) - 2);
    return QRectF((width() - side) / 2, (height() - side) / 2, side, side);
}

// In that 300 by 200 widget, (150, 100) becomes (Size / 2, Size / 2). Nothing is clamped: a pen
// that leaves the square gives points outside 0 to Size.
QPointF PracticeSquare::toModel(QPointF widgetPoint) const
{
    const QRectF square = squareRect();
    return (widgetPoint - square.topLeft()) * (Size / square.width());
}

QPointF PracticeSquare::fromModel(QPointF modelPoint) const
{
    const QRectF square = squareRect();
    return square.topLeft() + modelPoint * (square.width() / Size);
}

// Paints from back to front, so the order of the blocks decides what covers what.
void PracticeSquare::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF square = squareRect();
    painter.setPen(QPen(Edge, 1));
    painter.setBrush(Card);
    painter.drawRect(square.adjusted(0.5, 0.5, -0.5, -0.5));

    painter.setPen(QPen(Guide, 1, Qt::DashLine));
    painter.drawLine(QPointF(square.center().x(), square.top()), QPointF(square.center().x(), square.bottom()));
    painter.drawLine(QPointF(square.left(), square.center().y()), QPointF(square.right(), square.center().y()));

    // From here on everything is in model units. The translation comes before the scaling because
    // its offset is in widget pixels.
    painter.translate(square.topLeft());
    painter.scale(square.width() / Size, square.width() / Size);

    if (m_modelShown) {
        for (const KanaStrokes::Stroke &stroke : m_strokes)
            strokePath(painter, pathOf(stroke), FaintModel, ModelWidth);
    }
    if (m_showOnCard) {
        // Show me: each stroke as far as the pen has come, its number from
        // the moment it starts.
        const int now = isShowing() ? m_show->currentTime() : m_show->duration();
        const auto times = showTimes();
        for (qsizetype s = 0; s < times.size() && now >= times[s].first; ++s) {
            // Grows past 1 once the stroke is done; pathOf() clamps it. A stroke starting at 400
            // for 200 ms is at 0.5 at 500 and 1.5 at 700.
            const double fraction = double(now - times[s].first) / std::max(1, times[s].second);
            strokePath(painter, pathOf(m_strokes[s].points, fraction), Ink, ModelWidth);
        }
        // A loop of its own, so that no later stroke is painted over a number.
        for (qsizetype s = 0; s < times.size() && now >= times[s].first; ++s)
            drawNumber(painter, m_strokes[s], int(s) + 1);
    }
    for (const Kept &kept : m_kept) {
        if (kept.snap && kept.index < m_strokes.size())
            strokePath(painter, pathOf(m_strokes[kept.index]), Ink, ModelWidth);
        else
            strokePath(painter, pathOf(kept.drawn), Ink, InkWidth);
    }
    if (!m_refused.isEmpty()) {
        QColor fading = Refused;
        fading.setAlphaF(1 - m_fade->currentValue().toDouble());
        strokePath(painter, pathOf(m_refused), fading, InkWidth);
    }
    if (m_flashed >= 0 && m_flashed < m_strokes.size()) {
        // Three flashes, bright at the middle of each.
        QColor flash = Hint;
        // The sine is 0 at 0, 1/3, 2/3 and 1 and peaks at 1/6, 1/2 and 5/6, so the flash starts
        // and ends invisible.
        flash.setAlphaF(std::abs(std::sin(m_flash->currentValue().toDouble() * 3 * M_PI)));
        strokePath(painter, pathOf(m_strokes[m_flashed]), flash, ModelWidth);
        drawNumber(painter, m_strokes[m_flashed], m_flashed + 1);
    }
    if (m_modelOver) {
        // Three units wide against the ink's five, so the learner's line shows on both sides where
        // they agree.
        for (qsizetype s = 0; s < m_strokes.size(); ++s)
            strokePath(painter, pathOf(m_strokes[s]), Over, InkWidth * 0.6);
        for (qsizetype s = 0; s < m_strokes.size(); ++s)
            drawNumber(painter, m_strokes[s], int(s) + 1);
    }
    if (!m_ink.isEmpty())
        strokePath(painter, pathOf(m_ink), Ink, InkWidth);
}

void PracticeSquare::mousePressEvent(QMouseEvent *event)
{
    if (!m_takesStrokes || event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    m_drawing = true;
    m_ink = {toModel(event->position())};
    update();
}

void PracticeSquare::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_drawing)
        return QWidget::mouseMoveEvent(event);
    m_ink.append(toModel(event->position()));
    update();
}

void PracticeSquare::mouseReleaseEvent(QMouseEvent *event)
{
    // Releasing another button in mid-stroke does not end the stroke.
    if (!m_drawing || event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(event);
    m_ink.append(toModel(event->position()));
    m_drawing = false;
    // The ink is taken out and the drawing state reset before the signal, so a slot may call
    // keepStroke() or clearInk() at once. A click without movement still gives two points, the
    // press and the release.
    const QList<QPointF> stroke = std::exchange(m_ink, {});
    update();
    Q_EMIT strokeDrawn(stroke);
}
