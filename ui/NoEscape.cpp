// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/NoEscape.h"

#include <QKeyEvent>

// Accepts and reports only an unmodified Escape, leaving other key events untouched.
bool swallowEscape(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Escape || event->modifiers() != Qt::NoModifier)
        return false;
    event->accept();
    return true;
}
