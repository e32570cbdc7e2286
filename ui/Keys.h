// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeyCombination>

#include <array>

// The program's function keys, each defined here once, the same wherever a
// window takes it.  None is a letter or "?", so none ever becomes part of a
// typed answer; Alt+F4, which closes a window on most desktops, is another
// key than F4.  The windows name them from here (DrillKeyboard::ListenKey,
// TWritingFrm::SayKey and TProgressFrm::OpenKey are these keys).
namespace Keys {

// The hint in a drill (Read the Right Result).
inline constexpr QKeyCombination Hint{Qt::Key_F1};
// The run's review, beside a drill.
inline constexpr QKeyCombination Review{Qt::Key_F2};
// Say the kana on display, as a click on its picture does: in the drills
// and the Writing window.
inline constexpr QKeyCombination Say{Qt::Key_F3};
// "Say each kana" on and off, in every window.
inline constexpr QKeyCombination SayEachKana{Qt::Key_F4};
// Start a drill's run.
inline constexpr QKeyCombination Start{Qt::Key_F5};
// A drill by ear, and back.
inline constexpr QKeyCombination ByEar{Qt::Key_F6};
// "Write it" over a kana picture.
inline constexpr QKeyCombination WriteIt{Qt::Key_F7};
// "Due first" on and off in a drill.
inline constexpr QKeyCombination DueFirst{Qt::Key_F8};
// The Progress window, from the main window and the drills.
inline constexpr QKeyCombination Progress{Qt::Key_F9};

// All of them, for the check that no two share a key.
inline constexpr std::array All{Hint, Review, Say, SayEachKana, Start, ByEar, WriteIt, DueFirst, Progress};

} // namespace Keys
