// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/ProgressStore.h"

#include <QColor>
#include <QFrame>
#include <QList>

// The last days of practice drawn: a bar for each day's answers, and over
// the bars a line through each practised day's share of right answers
// (0 to 100 %, its scale on the right).  The oldest day is on the left,
// today on the right; a day without answers has no bar and no point.
//
// Drawn with our own colours on a field of the look's own (light or dark),
// chosen at each paint, so that a new desktop palette only repaints it.
class HistoryChart : public QFrame
{
    Q_OBJECT

public:
    explicit HistoryChart(QWidget *parent = nullptr);

    // One tally a day, the oldest first (ProgressFigures::lastDays).
    void setDays(const QList<DayTally> &days);
    const QList<DayTally> &days() const { return m_days; }

    // Where day i's bar and its accuracy point are drawn at the present
    // size; an empty bar and a null point for a day without answers.
    QRectF bar(int i) const;
    QPointF accuracyPoint(int i) const;
    // The colours of the present look.
    QColor fieldColour() const;
    QColor barColour() const;
    QColor accuracyColour() const;
    QColor textColour() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRectF plot() const;
    int mostAnswers() const;

    QList<DayTally> m_days;
};
