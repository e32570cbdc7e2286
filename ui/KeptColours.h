// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QPalette>

#include <functional>

class QWidget;

// Colours the program chose for a widget, held in its palette through every
// change of the desktop's palette and style.
//
// Setting them once is not enough: a desktop theme that changes its colour
// scheme while the program runs (qt6ct does, a few seconds after its
// settings file changes) sets a new style as well as a new palette, and Qt
// then hands the widgets the theme's whole palette, the roles they had set
// of their own included.  So the colours are asked for again after each
// such change and put back where they are gone.
class KeptColours : public QObject
{
    Q_OBJECT

public:
    struct Colour
    {
        QPalette::ColorGroup group;
        QPalette::ColorRole role;
        QColor colour;
    };
    using Source = std::function<QList<Colour>()>;

    // Gives the widget the colours the source names, now and after every
    // palette or style change; a later call replaces the earlier source.
    static void keep(QWidget *widget, Source source);
    // The same colour for one role in every colour group.
    static QList<Colour> inAllGroups(QPalette::ColorRole role, const QColor &colour);
    // The same colour for the active and inactive groups, leaving the
    // disabled one to the desktop's greyed text.
    static QList<Colour> whileEnabled(QPalette::ColorRole role, const QColor &colour);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    KeptColours(QWidget *widget, Source source);
    void apply();

    QWidget *m_widget;
    Source m_source;
};
