// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QWidget;

// Tells the start-up benchmark when a window first reached the screen.
//
// The benchmark starts the program with TORVELIN_BENCH_PAINT_FD naming a
// file descriptor it reads from.  Once the window's first paint has been
// handed to the display, the probe writes one line there,
// "paint <CLOCK_MONOTONIC in ns>", and closes the descriptor.  Without the
// variable it does nothing, so a benchmark build still runs as usual.
//
// The benchmark blocks on the pipe, so knowing the moment costs the program
// one event filter and one write, and nobody polls.  Torvelin and the
// minimal Qt window it is compared with both use this same probe.
class FirstPaintProbe : public QObject
{
    Q_OBJECT

public:
    static void watch(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    FirstPaintProbe(int fd, QWidget *window);
    void report();

    int m_fd;
};
