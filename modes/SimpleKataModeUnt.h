// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "modes/SimpleDrillFrm.h"

class DrillState;

// The katakana drill, opened by "Simple Katakana".
class TSimpleKataModeFrm : public TSimpleDrillFrm
{
    Q_OBJECT

public:
    // Says the kana with voice, hands the answers to progress; refused keys
    // sound beep (empty: the desktop's bell).
    TSimpleKataModeFrm(Voice &voice, ProgressKeeper &progress, Beeper beep = {}, QWidget *parent = nullptr);
    // A drill of exactly these kana, with a run of its own; `what` names
    // them in its title.
    TSimpleKataModeFrm(const QList<int> &kana, const QString &what, Voice &voice, ProgressKeeper &progress,
                       QWidget *parent = nullptr);
};

// The katakana drill's pool, counters, target and clock: one for the whole
// run of the program, kept from one window to the next and apart from the
// hiragana drill's.
DrillState &SimpleKataModeState();
