// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/VanishedWindows.h"

#include "ui/NativeEvents.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QWidget>

namespace {

class VanishedWindowWatch : public QAbstractNativeEventFilter
{
public:
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        const std::optional<std::uint32_t> window = xEventWindow(eventType, message, XEvent::DestroyNotify);
        if (!window)
            return false;
        if (QWidget *widget = visibleWidgetOf(*window)) {
            // Not from inside the X event: the widget closes once this
            // event is done with, on its own modal loop.
            QMetaObject::invokeMethod(widget, &QWidget::close, Qt::QueuedConnection);
        }
        // Qt has its own use for the event too.
        return false;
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
