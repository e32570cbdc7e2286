// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/TabShowUnt.h"

#include "kana/NamedBitmaps.h"

TTabShow::TTabShow(QWidget *parent)
    : TFormWallPapered(parent)
{
    setObjectName(QStringLiteral("TabShow"));
    setWindowTitle(QStringLiteral("Visualizzazione Tabelle"));
}

TTabShow *TTabShow::forPicture(QWidget *owner, QStringView bitmapName)
{
    const auto picture = loadNamedBitmap(bitmapName);
    if (!picture)
        return nullptr;
    auto *window = new TTabShow(owner);
    window->setFixedSize(picture->size());
    window->setWallPaper(*picture);
    centreOnScreen(window);
    return window;
}
