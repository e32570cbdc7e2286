// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/ProgressStore.h"

#include <QAbstractButton>
#include <QColor>

// One kana of a Progress grid: a card coloured by the kana's recall now,
// from red (forgotten) through amber to green (known), with the kana and
// its recall in per cent written on it, so that the colour is never the
// only reading.  A kana never answered is a grey card marked "new".
//
// A button, so that the keyboard reaches it and a screen reader names it;
// its own painting because a push button's face cannot carry a colour scale.
// The card is ours whatever the desktop's palette: dark letters on light
// fills in either look, the focus mark in the palette's highlight.
class RecallCell : public QAbstractButton
{
    Q_OBJECT

public:
    RecallCell(DrillScript script, int kana, QWidget *parent = nullptr);

    DrillScript script() const { return m_script; }
    int kana() const { return m_kana; }

    // The kana's facts and its recall now (ignored for a kana never seen).
    void setProgress(const KanaProgress &facts, double recall, qint64 nowMs, const LearnerDays &calendar);
    bool isSeen() const { return m_seen; }
    double recall() const { return m_recall; }
    // What the card says: "87 %", or "new".
    QString figure() const;
    // Where the figure is written, below the kana, and in what font: the
    // cell's own, or a smaller one where a language's "new" is wider than
    // the card (French "nouveau").
    QRect figureRect() const;
    QFont figureFont() const;
    // The card's fill.
    QColor fill() const;
    // All that is known of the kana, as its tooltip and the window's
    // details say it.
    QString details() const { return accessibleDescription(); }

    // The fill of a recall from 0 to 1.
    static QColor recallColour(double recall);
    static QColor newColour();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

Q_SIGNALS:
    // The mouse came over the cell or the focus came to it.
    void shown(RecallCell *cell);

protected:
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void enterEvent(QEnterEvent *event) override;

private:
    QString kanaText() const;
    QString describe(const KanaProgress &facts, qint64 nowMs, const LearnerDays &calendar) const;

    DrillScript m_script;
    int m_kana;
    bool m_seen = false;
    double m_recall = 0;
};
