// SPDX-License-Identifier: GPL-3.0-or-later
#include "modes/SearchModeUnt.h"

#include "kana/NamedBitmaps.h"

TSearchModeFrm::TSearchModeFrm(QWidget *parent)
    : TFormWallPapered(parent)
{
    setObjectName(QStringLiteral("SearchModeFrm"));
    setWindowTitle(QStringLiteral("Search Mode"));
    WallPaper() = namedBitmap(u"sfondo");
}
