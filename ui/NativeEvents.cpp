// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/NativeEvents.h"

#include <QApplication>
#include <QWindow>

#include <cstring>

namespace {

constexpr std::uint8_t SentEventBit = 0x80;

} // namespace

std::optional<std::uint32_t> xEventWindow(const QByteArray &eventType, const void *message, XEvent::Kind kind)
{
    if (eventType != "xcb_generic_event_t")
        return std::nullopt;
    const auto *bytes = static_cast<const unsigned char *>(message);
    if ((bytes[0] & ~SentEventBit) != kind.type)
        return std::nullopt;
    std::uint32_t window;
    std::memcpy(&window, bytes + kind.windowOffset, sizeof window);
    return window;
}

QWidget *visibleWidgetOf(WId window)
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        const QWindow *handle = widget->windowHandle();
        if (widget->isVisible() && handle && handle->handle() && handle->winId() == window)
            return widget;
    }
    return nullptr;
}
