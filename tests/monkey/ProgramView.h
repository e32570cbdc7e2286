// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/CardSchedule.h"

#include <QLatin1StringView>
#include <QList>
#include <QWidget>

class DrillState;
class TSimpleDrillFrm;
class TSimpleForm;

// How the monkey finds its way about the program: which window is which,
// which one is in front, and the controls by the component names the
// windows give them.
namespace ProgramView {

enum class Kind { Main, Popup, Drill, Classic, Search, About, Table, MessageBox, Other };
Kind kindOf(const QWidget *window);

// The two drills, as indexes into per-drill tables.
enum Twin { Hiragana, Katakana, TwinCount };
Twin twinOf(const TSimpleDrillFrm *drill);
DrillState &stateOf(int twin);
QLatin1StringView twinName(int twin);

// "Stopped", "Pending", "Filling", "Showing"; empty for anything else.
QLatin1StringView stateName(CardSchedule::State state);

// The window that takes input: an open menu, else the modal window on top,
// else the main window.
QWidget *front(TSimpleForm &main);
// The top-level windows on screen but the main window, menus included.
QList<QWidget *> otherWindows(const TSimpleForm &main);

template<class T>
T *child(const QWidget *window, QLatin1StringView name)
{
    return window->findChild<T *>(name);
}

template<class T>
T *child(const QWidget *window, const QString &name)
{
    return window->findChild<T *>(name);
}

// The row box CB<r> of a drill window.
QString rowBoxName(int row);

} // namespace ProgramView
