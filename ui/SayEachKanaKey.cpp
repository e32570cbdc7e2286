// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SayEachKanaKey.h"

#include "speech/SayEachKana.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QShortcut>
#include <QToolTip>
#include <QWidget>

void addSayEachKanaKey(QWidget *window)
{
    auto *shortcut = new QShortcut(QKeySequence(SayEachKanaKey), window);
    shortcut->setObjectName(QStringLiteral("SayEachKanaKey"));
    QObject::connect(shortcut, &QShortcut::activated, window, [window] {
        SayEachKana::run().toggle();
        const QRect area = window->rect();
        QToolTip::showText(window->mapToGlobal(area.center()), sayEachKanaState(), window, area);
    });
}

QString sayEachKanaState()
{
    const QString key = QKeySequence(SayEachKanaKey).toString(QKeySequence::NativeText);
    //: %1 is the key that turns it on and off.  "Say each kana": every kana
    //: shown is spoken at once.
    return SayEachKana::run().isOn()
            ? QCoreApplication::translate("SayEachKanaKey", "%1: say each kana is on").arg(key)
            //: %1 is the key that turns it on and off.
            : QCoreApplication::translate("SayEachKanaKey", "%1: say each kana is off").arg(key);
}
