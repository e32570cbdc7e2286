// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/KeptColours.h"

#include <QEvent>
#include <QWidget>

// Holds chosen palette colours on a widget through later palette, style and theme changes. keep()
// attaches one object as the widget's child, which therefore dies with it, and applies the colours
// at once; eventFilter applies them again after such a change. The source is called on each
// apply(), so its answer may differ from one time to the next.
KeptColours::KeptColours(QWidget *widget, Source source)
    : QObject(widget)
    , m_widget(widget)
    , m_source(std::move(source))
{
    widget->installEventFilter(this);
}

void KeptColours::keep(QWidget *widget, Source source)
{
    auto *kept = widget->findChild<KeptColours *>(QString(), Qt::FindDirectChildrenOnly);
    // A second call replaces the whole source: a colour that only the first one named is no longer
    // renewed.
    if (kept)
        kept->m_source = std::move(source);
    else
        kept = new KeptColours(widget, std::move(source));
    kept->apply();
}

QList<KeptColours::Colour> KeptColours::inAllGroups(QPalette::ColorRole role, const QColor &colour)
{
    return {{QPalette::Active, role, colour}, {QPalette::Inactive, role, colour}, {QPalette::Disabled, role, colour}};
}

QList<KeptColours::Colour> KeptColours::whileEnabled(QPalette::ColorRole role, const QColor &colour)
{
    return {{QPalette::Active, role, colour}, {QPalette::Inactive, role, colour}};
}

void KeptColours::apply()
{
    // Only a palette that lost a colour is set again: setting it sends one
    // more palette change, which then finds nothing to do.
    QPalette pal = m_widget->palette();
    bool changed = false;
    for (const Colour &c : m_source()) {
        if (pal.color(c.group, c.role) == c.colour)
            continue;
        pal.setColor(c.group, c.role, c.colour);
        changed = true;
    }
    if (changed)
        m_widget->setPalette(pal);
}

bool KeptColours::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::PaletteChange:
    case QEvent::ApplicationPaletteChange:
    case QEvent::StyleChange:
    case QEvent::ThemeChange:
        if (watched == m_widget)
            apply();
        break;
    default:
        break;
    }
    // False lets the event go on to the widget, which still handles it itself.
    return false;
}
