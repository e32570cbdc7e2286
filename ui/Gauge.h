// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// A progress gauge: a horizontal black bar on white inside a single border,
// with the whole percentage done written in its middle.  Where the bar covers
// the text, the text turns white, so it reads over both parts.
//
// The progress always lies within [minimum, maximum]; a new minimum or
// maximum pulls it into the new range.  If a new bound crosses the other,
// the other follows it, as QProgressBar does.
class Gauge : public QWidget
{
    Q_OBJECT

public:
    explicit Gauge(QWidget *parent = nullptr);

    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }
    int progress() const { return m_progress; }
    void setMinimum(int minimum);
    void setMaximum(int maximum);
    void setProgress(int progress);

    // The percentage shown: (progress - minimum) / (maximum - minimum),
    // rounded down, and 0 when the range is empty.
    int percentDone() const { return percentage(m_minimum, m_maximum, m_progress); }
    static int percentage(int minimum, int maximum, int progress);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void setValues(int minimum, int maximum, int progress);

    int m_minimum = 0;
    int m_maximum = 100;
    int m_progress = 0;
};
