// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/NativeEvents.h"

#include <QApplication>
#include <QWindow>

#include <cstring>

namespace {

constexpr std::uint8_t SentEventBit = 0x80;

// The core protocol's presses, their window at the same place.
constexpr XEvent::Kind KeyPress{2, 12};
constexpr XEvent::Kind ButtonPress{4, 12};

// An extension's event, its own type at byte 8.  The input extension's
// presses have their window at byte 24.
constexpr std::uint8_t GenericEvent = 35;
constexpr int GenericTypeOffset = 8;
constexpr std::uint16_t XIKeyPress = 2;
constexpr std::uint16_t XIButtonPress = 4;
constexpr int XIWindowOffset = 24;

// The event's bytes when it is an X event of the given type.
const unsigned char *xEventOfType(const QByteArray &eventType, const void *message, std::uint8_t type)
{
    if (eventType != "xcb_generic_event_t")
        return nullptr;
    const auto *bytes = static_cast<const unsigned char *>(message);
    return (bytes[0] & ~SentEventBit) == type ? bytes : nullptr;
}

template<typename T>
T readAt(const unsigned char *bytes, int offset)
{
    T value;
    std::memcpy(&value, bytes + offset, sizeof value);
    return value;
}

} // namespace

std::optional<std::uint32_t> xEventWindow(const QByteArray &eventType, const void *message, XEvent::Kind kind)
{
    if (const unsigned char *bytes = xEventOfType(eventType, message, kind.type))
        return readAt<std::uint32_t>(bytes, kind.windowOffset);
    return std::nullopt;
}

std::optional<std::uint32_t> xPressWindow(const QByteArray &eventType, const void *message)
{
    for (const XEvent::Kind kind : {KeyPress, ButtonPress}) {
        if (const std::optional<std::uint32_t> window = xEventWindow(eventType, message, kind))
            return window;
    }
    const unsigned char *bytes = xEventOfType(eventType, message, GenericEvent);
    if (!bytes)
        return std::nullopt;
    const auto type = readAt<std::uint16_t>(bytes, GenericTypeOffset);
    if (type != XIKeyPress && type != XIButtonPress)
        return std::nullopt;
    return readAt<std::uint32_t>(bytes, XIWindowOffset);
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
