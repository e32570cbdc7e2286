// SPDX-License-Identifier: GPL-3.0-or-later
#include "modes/SimpleHiraModeUnt.h"

#include "kana/NamedBitmaps.h"

TSimpleHiraModeFrm::TSimpleHiraModeFrm(QWidget *parent)
    : TFormWallPapered(parent)
{
    setObjectName(QStringLiteral("SimpleHiraModeFrm"));
    setWindowTitle(QStringLiteral("SimpleHiraModeFrm"));
    WallPaper() = namedBitmap(u"sfondo");
}
