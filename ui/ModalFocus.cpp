// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ModalFocus.h"

#include "ui/NativeEvents.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

// Whether the modal window blocks the window: every window but the modal one
// and those it owns, as an application-modal loop does.
bool blocks(const QWidget *modal, const QWidget *window)
{
    for (const QWidget *w = window; w; w = w->parentWidget()) {
        if (w == modal)
            return false;
    }
    return true;
}

// Hands the focus on from the window to the modal window that blocks it, once
// the window system is done with the change under way.  The modal window's
// own focus ends the hand-over, since nothing blocks it, so the two cannot
// pass the focus to and fro.
void handBack(const QWidget *window)
{
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal || !window || window->windowType() == Qt::Popup || window->windowType() == Qt::ToolTip
        || !blocks(modal, window))
        return;
    QTimer::singleShot(0, modal, [modal = QPointer<QWidget>(modal)] {
        if (!modal || modal != QApplication::activeModalWidget() || !modal->isVisible() || modal->isMinimized())
            return;
        modal->raise();
        // Asked of the window system even where Qt believes the modal
        // window active still: on X11 Qt never moved its focus away.
        if (QWindow *native = modal->windowHandle())
            native->requestActivate();
    });
}

// Qt keeps its own focus on the modal window and takes no note of the X
// input focus a blocked window gets, unless the window manager asks for it
// through the protocol that lets Qt pass it on (WM_TAKE_FOCUS): the X
// server's note of it is read here.
class ModalFocusWatch : public QAbstractNativeEventFilter
{
public:
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (const std::optional<std::uint32_t> window = xEventWindow(eventType, message, XEvent::FocusIn))
            handBack(visibleWidgetOf(*window));
        return false;
    }
};

} // namespace

void installModalFocusWatch()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    static ModalFocusWatch watch;
    QCoreApplication::instance()->installNativeEventFilter(&watch);
}
