// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// A bevel: a frame or a line drawn into the window, with no input of its own.
// Not a QFrame: the styles draw a QFrame panel in their own outline colour,
// never this two-tone 1-pixel edge.
class Bevel : public QWidget
{
    Q_OBJECT

public:
    enum class Shape {
        Box,   // a 1-pixel sunken rectangle: dark top and left, light bottom and right
        HLine, // an etched horizontal line: dark above light
        VLine, // an etched vertical line: dark left of light
    };

    explicit Bevel(Shape shape, QWidget *parent = nullptr);
    Shape shape() const { return m_shape; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Shape m_shape;
};
