// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ModalFocus.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdint>
#include <cstring>

namespace {

// The start of an X11 FocusIn event as the X protocol lays it out (see
// VanishedWindows.cpp): the window that received the focus.
constexpr std::uint8_t FocusIn = 9;
constexpr std::uint8_t SentEventBit = 0x80;

struct FocusInEvent
{
    std::uint8_t responseType;
    std::uint8_t detail;
    std::uint16_t sequence;
    std::uint32_t window;
};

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

// On X11 Qt takes no note of the focus a blocked window gets, unless the
// window manager asks for it through the protocol that lets Qt pass it on
// (WM_TAKE_FOCUS): the X server's own note is read here.  Elsewhere Qt moves
// its focus window, and that is watched.
class ModalFocusWatch : public QObject, public QAbstractNativeEventFilter
{
public:
    explicit ModalFocusWatch(QObject *parent)
        : QObject(parent)
    {
        connect(qApp, &QGuiApplication::focusWindowChanged, this, &ModalFocusWatch::focusMoved);
    }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        FocusInEvent event;
        std::memcpy(&event, message, sizeof event);
        if ((event.responseType & ~SentEventBit) == FocusIn)
            handBack(widgetOf(event.window));
        return false;
    }

private:
    void focusMoved(QWindow *focus)
    {
        if (focus)
            handBack(widgetOf(focus->winId()));
    }

    static QWidget *widgetOf(WId id)
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            const QWindow *handle = widget->windowHandle();
            if (widget->isVisible() && handle && handle->handle() && handle->winId() == id)
                return widget;
        }
        return nullptr;
    }
};

} // namespace

void installModalFocusWatch()
{
    static const bool installed = [] {
        qApp->installNativeEventFilter(new ModalFocusWatch(qApp));
        return true;
    }();
    Q_UNUSED(installed);
}
