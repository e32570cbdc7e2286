// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QDialog;

// What the window system is told a wallpapered window is.  Every one is a
// window of its own with the usual caption buttons.  One with an owner is a
// dialog to the window system: only then does Qt on X11 mark it transient
// for its owner, so that a window manager keeps it above the owner it
// blocks, and Wayland gives it its owner as parent.  Yet on X11 it is typed
// a normal window first, each time it is shown anew, so that the window
// manager offers it minimise and maximise too.
class WindowType : public QObject
{
    Q_OBJECT

public:
    // Sets window's flags now and watches it, as its child, to type it
    // before each mapping.
    static void give(QDialog *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit WindowType(QDialog *window);
    void typeAsNormalWindow();

    QDialog *m_window;
};
