// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QLabel;
class QWidget;

// The counters of a drill window, wrong answers, hints and right answers in
// their frame, and the clock under them: what the left column tells of the
// run.  The labels are the window's own children, laid out on it.
class DrillScoreBoard : public QObject
{
    Q_OBJECT

public:
    // Builds the frame, the counters at zero and the clock on window, whose
    // child it is.
    explicit DrillScoreBoard(QWidget *window);

    void showWrong(int count);
    void showHint(int count);
    void showRight(int count);
    // The clock's text, "Elapsed Time: 00:00:00".
    void showTime(const QString &text);

    QLabel *wrongCounter() const { return m_wrong; }
    QLabel *hintCounter() const { return m_hint; }
    QLabel *timeLabel() const { return m_timeLabel; }

private:
    QLabel *m_wrong = nullptr;
    QLabel *m_hint = nullptr;
    QLabel *m_right = nullptr;
    QLabel *m_timeLabel = nullptr;
};
