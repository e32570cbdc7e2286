// SPDX-License-Identifier: GPL-3.0-or-later
#include "modes/SimpleHiraModeUnt.h"

#include "modes/DrillTwin.h"
#include "rules/DrillState.h"

#include <utility>

namespace {

// Supplies the hiragana settings, and a run state that outlives the windows, to the drill window
// that does all the work. The base keeps a reference to this table, so it must outlive every
// window. With OnShow, the pool is built from the ticked rows whenever the program shows the
// window, but not on a restore from the task bar.
constexpr DrillTwin HiraTwin{
    .name = "SimpleHiraModeFrm",
    .outerSize = {375, 387},
    .position = {289, 122},
    .title = {.name = "RxLabel1", .text = QT_TRANSLATE_NOOP("TSimpleDrillFrm", "Hiragana"), .geometry = {53, 4, 67, 16}, .pixelSize = UiFont::Large, .shadow = true},
    .panelName = "Panel1",
    .panelCaption = QT_TRANSLATE_NOOP("TSimpleDrillFrm", "Click Start to Begin"),
    .pictureName = "IraImg",
    .pictureGeometry = {9, 9, 136, 120},
    .script = KanaPictureSet::Script::Hiragana,
    .answers = &HiraRomaji,
    .rowBoxTop = 15,
    .hintTextColour = qRgb(0, 128, 64),
    .upperLineName = "Bevel3",
    .lowerLineName = "Bevel15",
    .firstPool = DrillTwin::FirstPool::OnShow,
    .tabOrder = DrillTwin::TabOrder::ButtonsFirst,
    .hintAsksFirst = false,
};

} // namespace

DrillState &SimpleHiraModeState()
{
    // Built on the first call from the twin's own table, because the base constructor asserts that
    // state and twin point to the same answers.
    static DrillState state(*HiraTwin.answers);
    return state;
}

TSimpleHiraModeFrm::TSimpleHiraModeFrm(Voice &voice, ProgressKeeper &progress, Beeper beep, QWidget *parent)
    : TSimpleDrillFrm(HiraTwin, SimpleHiraModeState(), voice, progress, std::move(beep), parent)
{
}

// Hands over no state, so the base makes one for this window and SimpleHiraModeState() keeps its
// run. The pool is filled in the constructor and again at show, both times from kana alone.
TSimpleHiraModeFrm::TSimpleHiraModeFrm(const QList<int> &kana, const QString &what, Voice &voice,
                                       ProgressKeeper &progress, QWidget *parent)
    : TSimpleDrillFrm(HiraTwin, kana, what, voice, progress, parent)
{
}
