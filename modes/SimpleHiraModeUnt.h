// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "modes/SimpleDrillFrm.h"

class DrillState;

// The hiragana drill, opened by "Simple Hiragana".
class TSimpleHiraModeFrm : public TSimpleDrillFrm
{
    Q_OBJECT

public:
    // Says the kana with voice, hands the answers to progress; refused keys
    // sound beep (empty: the desktop's bell).
    TSimpleHiraModeFrm(Voice &voice, ProgressKeeper &progress, Beeper beep = {}, QWidget *parent = nullptr);
    // A drill of exactly these kana, with a run of its own; `what` names
    // them in its title.
    TSimpleHiraModeFrm(const QList<int> &kana, const QString &what, Voice &voice, ProgressKeeper &progress,
                       QWidget *parent = nullptr);
};

// The hiragana drill's pool, counters, target and clock: one for the whole
// run of the program, kept from one window to the next.
DrillState &SimpleHiraModeState();
