// SPDX-License-Identifier: GPL-3.0-or-later
#include "modes/SimpleKataModeUnt.h"

#include "modes/DrillTwin.h"
#include "rules/DrillState.h"

#include <utility>

namespace {

// Describes the katakana drill to the shared drill window and holds the run state its ordinary
// windows use in turn. With OnCreate, the constructor fills the pool and showing the window does
// not refill it; later changes come from the row boxes. Without a hint colour the button keeps its
// default caption, and hintAsksFirst puts a modal box before the answer is marked.
constexpr DrillTwin KataTwin{
    .name = "SimpleKataModeFrm",
    .outerSize = {375, 386},
    .position = {360, 176},
    .title = {.name = "RxLabel2", .text = QT_TRANSLATE_NOOP("TSimpleDrillFrm", "Katakana"), .geometry = {50, 4, 68, 16}, .pixelSize = UiFont::Large, .shadow = true},
    .panelName = "Panel2",
    .panelCaption = QT_TRANSLATE_NOOP("TSimpleDrillFrm", "Click Start to begin"),
    .pictureName = "KataImg",
    .pictureGeometry = {10, 9, 135, 120},
    .script = KanaPictureSet::Script::Katakana,
    .answers = &KataRomaji,
    .rowBoxTop = 14,
    .hintTextColour = std::nullopt,
    .upperLineName = "Bevel15",
    .lowerLineName = "Bevel3",
    .firstPool = DrillTwin::FirstPool::OnCreate,
    .tabOrder = DrillTwin::TabOrder::RowBoxesFirst,
    .hintAsksFirst = true,
};

} // namespace

DrillState &SimpleKataModeState()
{
    // A static local, so counters survive a closed window; the next window's constructor drops
    // only the question that was on display.
    static DrillState state(*KataTwin.answers);
    return state;
}

TSimpleKataModeFrm::TSimpleKataModeFrm(Voice &voice, ProgressKeeper &progress, Beeper beep, QWidget *parent)
    : TSimpleDrillFrm(KataTwin, SimpleKataModeState(), voice, progress, std::move(beep), parent)
{
}

// No beeper is passed here, so refused keys sound the desktop's bell. The run is the window's own
// and ends with it, leaving SimpleKataModeState() untouched.
TSimpleKataModeFrm::TSimpleKataModeFrm(const QList<int> &kana, const QString &what, Voice &voice,
                                       ProgressKeeper &progress, QWidget *parent)
    : TSimpleDrillFrm(KataTwin, kana, what, voice, progress, parent)
{
}
