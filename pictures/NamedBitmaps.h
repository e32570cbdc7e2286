// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QStringView>

#include <optional>

// The five bitmaps compiled into the program and found by name, without
// regard to case: "sfondo" (the wallpaper tile), "empty" (the blank picture),
// "HiraTab", "KataTab" and "Dakuon" (the reference tables).
//
// Each request loads a fresh copy the caller owns.  A name that is not one of
// the five gives no image; nothing else is looked for, so a name can never
// reach outside the compiled-in pictures.
std::optional<QImage> loadNamedBitmap(QStringView name);

// The same, for callers that know the name is one of the five: an unknown
// name gives a null image and a warning on the log.
QImage namedBitmap(QStringView name);
