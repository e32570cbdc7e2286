// SPDX-License-Identifier: GPL-3.0-or-later
#include "modes/ClassicModeUnt.h"

#include "kana/NamedBitmaps.h"

TClassicModeFrm::TClassicModeFrm(QWidget *parent)
    : TFormWallPapered(parent)
{
    setObjectName(QStringLiteral("ClassicModeFrm"));
    setWindowTitle(QStringLiteral("Torvelin - Classic Mode"));
    WallPaper() = namedBitmap(u"sfondo");
}
