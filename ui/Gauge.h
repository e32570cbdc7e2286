// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProgressBar>

// Classic Mode's progress gauge: a horizontal black bar on white inside a
// single border, with the whole percentage done written in its middle.  Where
// the bar covers the text, the text turns white, so it reads over both parts.
// A QProgressBar that paints itself: no style draws that look, while Qt's
// own accessible progress bar interface comes with the class.
//
// The progress always lies within [minimum, maximum]; a new minimum or
// maximum pulls it into the new range, and a progress outside the range is
// taken as the nearer bound (where QProgressBar would ignore it or reset).
// If a new bound crosses the other, the other follows it, as in
// QProgressBar.
class Gauge : public QProgressBar
{
    Q_OBJECT

public:
    explicit Gauge(QWidget *parent = nullptr);

    int progress() const { return value(); }
    void setMinimum(int minimum);
    void setMaximum(int maximum);
    void setProgress(int progress);

    // The percentage shown: (progress - minimum) / (maximum - minimum),
    // rounded down, and 0 when the range is empty.
    int percentDone() const { return percentage(minimum(), maximum(), value()); }
    static int percentage(int minimum, int maximum, int progress);

    // The percentage as the gauge writes it; a screen reader reads it too.
    QString text() const override;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void setValues(int minimum, int maximum, int progress);
};
