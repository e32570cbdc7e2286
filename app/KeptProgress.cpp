// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/KeptProgress.h"

#include "progress/ProgressMessages.h"
#include "store/ProgressKeeper.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

// Waits for a window's first paint event, queues the opening of the kept progress behind it, then
// retires. As a child of the window, it also goes when a window that never painted is destroyed.
class FirstPaint : public QObject
{
public:
    explicit FirstPaint(QWidget *window)
        : QObject(window)
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            // Removed at once, since deleteLater() acts only later and another paint before then
            // would queue a second opening.
            watched->removeEventFilter(this);
            // Queued behind the paint, which then reaches the screen first.
            QTimer::singleShot(0, &ProgressKeeper::instance(), &ProgressKeeper::openIfKept);
            deleteLater();
        }
        // False lets the window still handle its paint.
        return false;
    }
};

} // namespace

void keepProgressAfterFirstPaint(QWidget *mainWindow)
{
    ProgressKeeper &keeper = ProgressKeeper::instance();
    QObject::connect(&ProgressMessages::of(keeper), &ProgressMessages::told, mainWindow, [mainWindow](const QString &message) {
        // No window is active while another application has the focus; the box then goes over the
        // main window.
        QWidget *parent = QApplication::activeWindow() ? QApplication::activeWindow() : mainWindow;
        QMessageBox::information(parent, QApplication::applicationDisplayName(), message);
    });
    new FirstPaint(mainWindow);
}
