// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QWidget>

#include <cstdint>
#include <optional>

// What the program reads of the X11 events Qt's X11 plugin hands a native
// event filter, for what Qt takes no note of itself.

// Every X event is 32 bytes, its type in the first byte (the top bit marks
// an event another client sent); the window an event concerns stands at a
// place its type fixes.  These are the types and places read.
namespace XEvent {
struct Kind
{
    std::uint8_t type;
    int windowOffset;
};
// A window got the input focus: the window.
constexpr Kind FocusIn{9, 4};
// A window was destroyed: the window destroyed, not the one told.
constexpr Kind DestroyNotify{17, 8};
} // namespace XEvent

// The window of an event of the given kind, or nothing for another event or
// on another platform.
std::optional<std::uint32_t> xEventWindow(const QByteArray &eventType, const void *message, XEvent::Kind kind);

// The window a key or a mouse button was pressed in, or nothing for another
// event or on another platform.  Qt takes the mouse through the X input
// extension, whose presses come as generic events of their own layout; keys
// come as the core protocol's.
std::optional<std::uint32_t> xPressWindow(const QByteArray &eventType, const void *message);

// The visible top-level widget whose native window is the one given; none
// for a window Qt has not made on the server or has let go of.
QWidget *visibleWidgetOf(WId window);
