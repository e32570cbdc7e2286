// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QGroupBox>

// A group box in a colour of its own: it fills its whole area with that
// colour and draws an etched frame whose top line runs through the middle of
// the caption.  The window layouts place controls for that frame; the style's
// own frame, drawn below the caption, would cut through the top row of them.
class FilledGroupBox : public QGroupBox
{
    Q_OBJECT

public:
    FilledGroupBox(const QString &title, const QColor &colour, QWidget *parent = nullptr);

    void setFill(const QColor &colour);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Kept here rather than in the palette: the controls inside would take a
    // palette made for each window, and the style files its drawings of them
    // in the pixmap cache under it, a new set for every window ever opened.
    QColor m_colour;
};
