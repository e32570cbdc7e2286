// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/Keys.h"

#include <QKeyCombination>
#include <QString>

class QWidget;

// The one key, the same in every window, that turns the run's "say each
// kana" (speech/SayEachKana.h) on and off.  F4: no letter, no "?", and
// none of the keys the drills, Classic Mode or the dialogs already take, so
// it never becomes part of a typed answer; Alt+F4, which closes a window on
// most desktops, is another key.
inline constexpr QKeyCombination SayEachKanaKey = Keys::SayEachKana;

// Gives window the key, whichever of its controls holds the focus.  Pressed,
// it also tells the learner in a tooltip what it has just switched to, as
// nothing else on screen changes.
void addSayEachKanaKey(QWidget *window);

// "F4: say each kana is on" (or off), for the tooltips of what speaks.
QString sayEachKanaState();
