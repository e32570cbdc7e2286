// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

// The windows were laid out for MS Sans Serif at 96 dpi: 8 pt is 11 pixels
// high, 10 pt 13 pixels.  We ask for that family and then for common Latin
// sans-serif faces, so a desktop without it substitutes a sans-serif at the
// same pixel size, whatever its locale.
namespace UiFont {

inline constexpr int Small = 11;  // 8 pt
inline constexpr int Large = 13;  // 10 pt

QFont font(int pixelSize = Small, bool bold = false);
inline QFont bold(int pixelSize = Small) { return font(pixelSize, true); }

} // namespace UiFont
