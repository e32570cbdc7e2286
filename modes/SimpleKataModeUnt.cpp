// SPDX-License-Identifier: GPL-3.0-or-later
#include "modes/SimpleKataModeUnt.h"

#include "kana/NamedBitmaps.h"

TSimpleKataModeFrm::TSimpleKataModeFrm(QWidget *parent)
    : TFormWallPapered(parent)
{
    setObjectName(QStringLiteral("SimpleKataModeFrm"));
    setWindowTitle(QStringLiteral("SimpleKataModeFrm"));
    WallPaper() = namedBitmap(u"sfondo");
}
