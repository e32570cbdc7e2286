// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/RecallCell.h"

#include "kana/GenLibsUnt.h"
#include "pictures/KanaPictures.h"
#include "ui/UiFont.h"

#include <QLocale>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include <cmath>

namespace {

constexpr QSize CellSize{44, 40};
constexpr int GlyphSize = 22;
constexpr int GlyphTop = 3;
// The figure keeps clear of the card's edges by as much on either side.
constexpr int FigureMargin = 3;
// The smallest the figure's letters are made to fit the card.
constexpr int SmallestFigure = 8;
constexpr int Inset = 1;
constexpr double Corner = 3;
// Dark letters on every fill: the fills are all light, so they read at
// better than 7 : 1.
const QColor Ink(0x20, 0x20, 0x20);

QString seconds(int ms)
{
    //: a response time in seconds, %1 with one decimal
    return RecallCell::tr("%1 s").arg(QLocale().toString(ms / 1000.0, 'f', 1));
}

// On the learner's days: an answer at 1 a.m. was given "today" of the
// evening before.
QString when(qint64 ms, qint64 nowMs, const LearnerDays &calendar)
{
    const qint64 day = calendar.dayOf(ms);
    const qint64 days = day - calendar.dayOf(nowMs);
    if (days == 0)
        return RecallCell::tr("today");
    if (days == -1)
        return RecallCell::tr("yesterday");
    if (days == 1)
        return RecallCell::tr("tomorrow");
    return QLocale().toString(LearnerDays::dateOf(day), QLocale::ShortFormat);
}

} // namespace

RecallCell::RecallCell(DrillScript script, int kana, QWidget *parent)
    : QAbstractButton(parent)
    , m_script(script)
    , m_kana(kana)
{
    setObjectName(QStringLiteral("Cell%1").arg(kana));
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    setFont(UiFont::bold());
    setProgress({kana, {}, 0, 0, 0, 0, 0, {}}, 0, 0, LearnerDays(QTimeZone::utc()));
}

QString RecallCell::kanaText() const
{
    const KanaEntry &entry = KanaEntries[m_kana];
    return QChar(m_script == DrillScript::Katakana ? entry.katakana : entry.hiragana);
}

void RecallCell::setProgress(const KanaProgress &facts, double recall, qint64 nowMs, const LearnerDays &calendar)
{
    m_seen = !facts.memory.isNew();
    m_recall = m_seen ? recall : 0;
    // Said as the drills say it: "wo", where the table writes "w(o)".
    const QString romaji = romajiText(HiraRomaji, m_kana);
    setAccessibleName(m_seen ? tr("%1, %2 %").arg(romaji).arg(std::lround(m_recall * 100))
                             //: a kana never answered in the drills
                             : tr("%1, new").arg(romaji));
    const QString text = describe(facts, nowMs, calendar);
    setAccessibleDescription(text);
    setToolTip(text);
    update();
}

QString RecallCell::describe(const KanaProgress &facts, qint64 nowMs, const LearnerDays &calendar) const
{
    //: %1 is a kana, %2 its romaji
    QString text = tr("%1 (%2)").arg(kanaText(), romajiText(KanaRomaji, m_kana));
    if (!m_seen)
        return text + QLatin1Char('\n') + tr("Not answered yet.");
    QStringList lines{text};
    lines << tr("Recall now: %1 %").arg(std::lround(m_recall * 100));
    //: %2 of the answers were right, %3 per cent
    lines << tr("Answers: %1, right: %2 (%3 %)")
                 .arg(facts.answers)
                 .arg(facts.right)
                 .arg(facts.answers > 0 ? std::lround(100.0 * facts.right / facts.answers) : 0);
    if (facts.answers > 0) {
        lines << (facts.bestMs > 0 ? tr("Time: %1 on average, %2 at best").arg(seconds(facts.averageMs), seconds(facts.bestMs))
                                   : tr("Time: %1 on average").arg(seconds(facts.averageMs)));
        lines << tr("Last seen: %1").arg(when(facts.lastSeenMs, nowMs, calendar));
    }
    lines << (MemoryModel::isDue(facts.memory, nowMs, calendar)
                  ? tr("Next due: now")
                  : tr("Next due: %1").arg(when(MemoryModel::dueMs(facts.memory, calendar), nowMs, calendar)));
    if (!facts.takenFor.isEmpty())
        //: the captions the learner wrongly gave for this kana, %1 a list
        lines << tr("Taken for: %1").arg(facts.takenFor.join(QStringLiteral(", ")));
    return lines.join(QLatin1Char('\n'));
}

QString RecallCell::figure() const
{
    return m_seen ? QStringLiteral("%1 %").arg(std::lround(m_recall * 100)) : tr("new");
}

QRect RecallCell::figureRect() const
{
    const int top = GlyphTop + GlyphSize - 1;
    return QRect(FigureMargin, top, width() - 2 * FigureMargin, height() - top - 2);
}

QFont RecallCell::figureFont() const
{
    QFont shrunk = font();
    const QString text = figure();
    const int room = figureRect().width();
    const auto fits = [&] { return QFontMetrics(shrunk).horizontalAdvance(text) <= room; };
    // Lighter letters first, then smaller ones.
    if (!fits())
        shrunk.setBold(false);
    for (int size = shrunk.pixelSize(); size > SmallestFigure && !fits();)
        shrunk.setPixelSize(--size);
    return shrunk;
}

QColor RecallCell::recallColour(double recall)
{
    // Red at 0, amber at a half, green at 1: pale enough for dark letters.
    const double r = std::clamp(recall, 0.0, 1.0);
    return QColor::fromHsvF(float(r * 120.0 / 360.0), 0.42f, 0.98f);
}

QColor RecallCell::newColour()
{
    return QColor(0xe4, 0xe4, 0xe4);
}

QColor RecallCell::fill() const
{
    return m_seen ? recallColour(m_recall) : newColour();
}

QSize RecallCell::sizeHint() const
{
    return CellSize;
}

void RecallCell::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF card = QRectF(rect()).adjusted(Inset, Inset, -Inset, -Inset);
    painter.setPen(m_seen ? QPen(fill().darker(160), 1) : QPen(QColor(0x80, 0x80, 0x80), 1, Qt::DashLine));
    painter.setBrush(fill());
    painter.drawRoundedRect(card.adjusted(0.5, 0.5, -0.5, -0.5), Corner, Corner);

    const QImage glyph = KanaPictureSet::of(m_script == DrillScript::Katakana ? KanaPictureSet::Script::Katakana
                                                                              : KanaPictureSet::Script::Hiragana)
                             .picture(m_kana);
    const QRect glyphRect((width() - GlyphSize) / 2, GlyphTop, GlyphSize, GlyphSize);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(glyphRect, glyph);

    painter.setPen(Ink);
    painter.setFont(figureFont());
    painter.drawText(figureRect(), Qt::AlignCenter, figure());

    // The focus mark only once the keyboard moved the focus, as the style
    // draws it on every other control.
    const bool focusMark = hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange);
    if (focusMark || underMouse()) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(palette().color(QPalette::Highlight), focusMark ? 2.5 : 1.5));
        painter.drawRoundedRect(card.adjusted(1, 1, -1, -1), Corner, Corner);
    }
}

void RecallCell::focusInEvent(QFocusEvent *event)
{
    QAbstractButton::focusInEvent(event);
    Q_EMIT shown(this);
}

void RecallCell::enterEvent(QEnterEvent *event)
{
    QAbstractButton::enterEvent(event);
    Q_EMIT shown(this);
}
