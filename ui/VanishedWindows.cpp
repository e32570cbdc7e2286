// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/VanishedWindows.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <cstdint>
#include <cstring>

namespace {

// The start of an X11 DestroyNotify event as the X protocol lays it out:
// every event is 32 bytes, its type in the first byte (the top bit marks an
// event another client sent).
constexpr std::uint8_t DestroyNotify = 17;
constexpr std::uint8_t SentEventBit = 0x80;

struct DestroyNotifyEvent
{
    std::uint8_t responseType;
    std::uint8_t pad;
    std::uint16_t sequence;
    std::uint32_t event;
    std::uint32_t window;
};

class VanishedWindowWatch : public QAbstractNativeEventFilter
{
public:
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        DestroyNotifyEvent event;
        std::memcpy(&event, message, sizeof event);
        if ((event.responseType & ~SentEventBit) != DestroyNotify)
            return false;
        if (QWidget *widget = visibleWidgetOf(event.window)) {
            // Not from inside the X event: the widget closes once this
            // event is done with, on its own modal loop.
            QMetaObject::invokeMethod(widget, &QWidget::close, Qt::QueuedConnection);
        }
        // Qt has its own use for the event too.
        return false;
    }

private:
    static QWidget *visibleWidgetOf(std::uint32_t window)
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            const QWindow *handle = widget->windowHandle();
            // A window Qt has not made on the server (or has already let go
            // of itself) is not the one destroyed.
            if (widget->isVisible() && handle && handle->handle() && handle->winId() == window)
                return widget;
        }
        return nullptr;
    }
};

} // namespace

void installVanishedWindowWatch()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    static VanishedWindowWatch watch;
    QCoreApplication::instance()->installNativeEventFilter(&watch);
}
