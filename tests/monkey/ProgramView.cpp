// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramView.h"

#include "app/AboutUnt.h"
#include "app/MainUnit.h"
#include "modes/ClassicModeUnt.h"
#include "modes/SearchModeUnt.h"
#include "modes/SimpleHiraModeUnt.h"
#include "modes/SimpleKataModeUnt.h"
#include "tables/TabShowUnt.h"

#include <QApplication>
#include <QMenu>
#include <QMessageBox>

namespace ProgramView {

// Tells the program's windows apart by Qt's runtime casts and finds the one that takes input from
// what QApplication reports. Nothing is kept between calls, so an answer holds only until a window
// opens or closes. Here the casts are tried in order and the first match wins; a null pointer
// fails them all and comes out as Other.
Kind kindOf(const QWidget *window)
{
    if (qobject_cast<const QMenu *>(window))
        return Kind::Popup;
    if (qobject_cast<const QMessageBox *>(window))
        return Kind::MessageBox;
    if (qobject_cast<const TSimpleDrillFrm *>(window))
        return Kind::Drill;
    if (qobject_cast<const TClassicModeFrm *>(window))
        return Kind::Classic;
    if (qobject_cast<const TSearchModeFrm *>(window))
        return Kind::Search;
    if (qobject_cast<const TAboutBox *>(window))
        return Kind::About;
    if (qobject_cast<const TTabShow *>(window))
        return Kind::Table;
    if (qobject_cast<const TSimpleForm *>(window))
        return Kind::Main;
    return Kind::Other;
}

Twin twinOf(const TSimpleDrillFrm *drill)
{
    // Whatever is not the hiragana drill counts as Katakana, a null pointer included.
    return qobject_cast<const TSimpleHiraModeFrm *>(drill) ? Hiragana : Katakana;
}

DrillState &stateOf(int twin)
{
    // An index other than Hiragana gives the katakana state, TwinCount too, so a loop over the
    // drills must stop before it.
    return twin == Hiragana ? SimpleHiraModeState() : SimpleKataModeState();
}

QLatin1StringView twinName(int twin)
{
    return QLatin1StringView(twin == Hiragana ? "hiragana" : "katakana");
}

QLatin1StringView stateName(CardSchedule::State state)
{
    switch (state) {
    case CardSchedule::State::Stopped:
        return QLatin1StringView("Stopped");
    case CardSchedule::State::Pending:
        return QLatin1StringView("Pending");
    case CardSchedule::State::Filling:
        return QLatin1StringView("Filling");
    case CardSchedule::State::Showing:
        return QLatin1StringView("Showing");
    }
    // Reached only by a value outside the four states; without a default label, a compiler can
    // warn when a new state has no name here.
    return {};
}

QWidget *front(TSimpleForm &main)
{
    // The popup comes first: a menu opened over a modal dialog takes the input, and the dialog
    // would otherwise be returned.
    if (QWidget *popup = QApplication::activePopupWidget())
        return popup;
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    return &main;
}

QList<QWidget *> otherWindows(const TSimpleForm &main)
{
    QList<QWidget *> windows;
    const auto all = QApplication::topLevelWidgets();
    for (QWidget *window : all) {
        // Qt lists hidden top-level widgets as well, so visibility has to be checked.
        if (window != &main && window->isVisible())
            windows.append(window);
    }
    return windows;
}

QString rowBoxName(int row)
{
    return QStringLiteral("CB%1").arg(row);
}

} // namespace ProgramView
