// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/KanaStrokes.h"

#include <QList>
#include <QPointF>
#include <QWidget>

class QVariantAnimation;

// The practice square of the Writing window: a white card with the usual
// guide lines (a cross through the middle, dashed), on which a kana's
// strokes are shown, animated and written.  It is a widget of our own
// because no Qt widget draws strokes or takes them: it paints the strokes
// from the model's curves and turns the mouse, a pen or a finger into
// strokes in the model's coordinates (Qt hands an untaken pen or touch on to
// a widget as the mouse).
//
// The square fills the largest centred square of the widget, so resizing the
// window scales it; everything it paints and reports is in the model's
// 109-unit coordinates, mapped to the widget only here.
//
// Like the kana pictures it is a white card in either look, so its colours
// are fixed ones chosen against white.
class PracticeSquare : public QWidget
{
    Q_OBJECT

public:
    // Model units a second of the "Show me" pen, and the pause between two
    // strokes: an unhurried hand.
    static constexpr double WritingSpeed = 80;
    static constexpr int PauseBetweenStrokes = 350; // ms
    static constexpr int FadeTime = 1200;           // ms a refused stroke fades over
    static constexpr int FlashTime = 1500;          // ms a hint flashes over

    explicit PracticeSquare(QWidget *parent = nullptr);

    // Shows the strokes of a kana and nothing drawn yet.
    void setStrokes(const QList<KanaStrokes::Stroke> &strokes);

    // The faint model under the learner's strokes.
    void setModelShown(bool shown);
    // The whole model in colour over what was drawn, numbers at its starts.
    void setModelOver(bool over);
    bool isModelShown() const { return m_modelShown; }
    bool isModelOver() const { return m_modelOver; }
    // The stroke flashing as a hint, or -1.
    int flashedStroke() const { return m_flashed; }
    // Whether the learner may draw (tracing and writing from memory).
    void setTakesStrokes(bool takes);

    // Draws the strokes one after another in order and direction, each
    // with its number at its start; again from the start when running.
    void showMe();
    bool isShowing() const;
    // The time Show me takes for the current kana.
    int showTime() const;

    // A right stroke: stays, as its model's form when snapped, else as
    // drawn (model coordinates).
    void keepStroke(int index, const QList<QPointF> &drawn, bool snap);
    // A refused stroke: fades away.
    void refuseStroke(const QList<QPointF> &drawn);
    // Flashes a stroke of the model as a hint.
    void flashStroke(int index);
    // Clears the learner's strokes and any fading, flash or animation.
    void clearInk();

    // The square's place in the widget and the mapping to model coordinates.
    QRectF squareRect() const;
    QPointF toModel(QPointF widgetPoint) const;
    QPointF fromModel(QPointF modelPoint) const;

    QSize sizeHint() const override { return {320, 320}; }
    // Small enough for the Writing window to open whole on a 1024 x 768
    // screen at twice the scale; still a pen's room at that scale.
    QSize minimumSizeHint() const override { return {120, 120}; }

Q_SIGNALS:
    // The learner lifted the pen: the stroke in model coordinates.
    void strokeDrawn(const QList<QPointF> &points);
    void showFinished();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    struct Kept
    {
        int index;
        QList<QPointF> drawn;
        bool snap;
    };

    // Show me's time table: when each stroke starts and how long it draws.
    QList<QPair<int, int>> showTimes() const;
    QVariantAnimation *animation(int duration);

    QList<KanaStrokes::Stroke> m_strokes;
    bool m_modelShown = true;
    bool m_modelOver = false;
    bool m_takesStrokes = false;
    QList<Kept> m_kept;
    QList<QPointF> m_ink; // the stroke being drawn
    bool m_drawing = false;
    QList<QPointF> m_refused;
    int m_flashed = -1;
    // Show me's strokes stay on the card once drawn, until the ink is
    // cleared.
    bool m_showOnCard = false;
    QVariantAnimation *m_show;
    QVariantAnimation *m_fade;
    QVariantAnimation *m_flash;
};
