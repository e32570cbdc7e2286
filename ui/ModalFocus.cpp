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

// Qt keeps its own focus on the modal window and takes no note of the X
// input focus a blocked window gets, unless the window manager asks for it
// through the protocol that lets Qt pass it on (WM_TAKE_FOCUS): the X
// server's note of it is read here, and the focus handed on to the modal
// window that blocks it.
//
// The hand-over is asked for once the window system is done with the change
// under way, and again until the modal window has the focus: with no window
// manager the X server ignores a request stamped earlier than the focus
// change, and Qt's stamp is fresh only once the server has answered the
// first.  The modal window's own focus ends it, since nothing blocks that
// window, so the two cannot pass the focus to and fro.
class ModalFocusWatch : public QObject, public QAbstractNativeEventFilter
{
public:
    explicit ModalFocusWatch(QObject *parent)
        : QObject(parent)
    {
        m_retry.setSingleShot(true);
        connect(&m_retry, &QTimer::timeout, this, &ModalFocusWatch::askForFocus);
    }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (const std::optional<std::uint32_t> pressed = xPressWindow(eventType, message)) {
            bringBackMinimised(visibleWidgetOf(*pressed));
            return false;
        }
        const std::optional<std::uint32_t> window = xEventWindow(eventType, message, XEvent::FocusIn);
        if (!window)
            return false;
        const QWidget *focus = visibleWidgetOf(*window);
        QWidget *modal = QApplication::activeModalWidget();
        if (focus && focus == m_handingTo) {
            m_handingTo = nullptr;
            m_retry.stop();
        } else if (modal && focus && focus->windowType() != Qt::Popup && focus->windowType() != Qt::ToolTip
                   && blocks(modal, focus)) {
            handFocusTo(modal);
        }
        return false;
    }

private:
    // A click or a key in a window that a minimised modal window blocks:
    // Qt drops it, and the window would look usable yet do nothing.  The
    // modal window comes back, with the windows it owns that went away with
    // it, and takes the focus.
    void bringBackMinimised(const QWidget *pressed)
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !pressed || !modal->isMinimized() || !blocks(modal, pressed))
            return;
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window != modal && window->isVisible() && window->isMinimized() && !blocks(modal, window))
                window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
        }
        modal->setWindowState(modal->windowState() & ~Qt::WindowMinimized);
        handFocusTo(modal);
    }

    void handFocusTo(QWidget *modal)
    {
        m_handingTo = modal;
        m_tries = 0;
        m_retry.start(0);
    }

    void askForFocus()
    {
        QWidget *modal = m_handingTo;
        if (!modal || modal != QApplication::activeModalWidget() || !modal->isVisible() || modal->isMinimized()) {
            m_handingTo = nullptr;
            return;
        }
        modal->raise();
        // Asked of the window system even though Qt believes the modal
        // window active still: Qt never moved its focus away.
        if (QWindow *native = modal->windowHandle())
            native->requestActivate();
        if (++m_tries < MaxTries)
            m_retry.start(RetryInterval);
        else
            m_handingTo = nullptr;
    }

    static constexpr int MaxTries = 5;
    static constexpr int RetryInterval = 100; // ms

    QPointer<QWidget> m_handingTo;
    int m_tries = 0;
    QTimer m_retry;
};

} // namespace

void installModalFocusWatch()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    static const bool installed = [] {
        QCoreApplication::instance()->installNativeEventFilter(new ModalFocusWatch(QCoreApplication::instance()));
        return true;
    }();
    Q_UNUSED(installed);
}
