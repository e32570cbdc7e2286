// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/WindowType.h"

#include <QDialog>
#include <QGuiApplication>
#include <QShowEvent>
#include <QWindow>

WindowType::WindowType(QDialog *window)
    : QObject(window)
    , m_window(window)
{
    setObjectName(QStringLiteral("WindowType"));
    m_window->setWindowFlags((m_window->parentWidget() ? Qt::Dialog : Qt::Window) | Qt::WindowTitleHint
                             | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                             | Qt::WindowCloseButtonHint);
    m_window->installEventFilter(this);
}

void WindowType::give(QDialog *window)
{
    new WindowType(window);
}

bool WindowType::eventFilter(QObject *watched, QEvent *event)
{
    // Before the window is mapped, when the window manager reads its type;
    // a restore from the task bar maps nothing new.
    if (watched == m_window && event->type() == QEvent::Show && !event->spontaneous())
        typeAsNormalWindow();
    return false;
}

// A window with an owner is a dialog to Qt, and on X11 Qt types it as one:
// metacity then offers it no maximise and xfwm4 no minimise, though the
// window allows both.  It is typed a normal window first, the dialog type
// only after it for window managers that know no better.  Qt's X11 plugin
// takes the type from a property of the native window, read whenever the
// window's flags are set, so they are set once with a flag that means
// nothing to a top-level window and once more as they were.
void WindowType::typeAsNormalWindow()
{
    QWindow *native = m_window->windowHandle();
    if (!m_window->parentWidget() || !native || QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    constexpr int NormalWindowType = 0x000001; // the X11 plugin's "normal" among its window types
    native->setProperty("_q_xcb_wm_window_type", NormalWindowType);
    const Qt::WindowFlags flags = native->flags();
    native->setFlags(flags ^ Qt::BypassGraphicsProxyWidget);
    native->setFlags(flags);
}
