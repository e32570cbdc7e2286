// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/UiFont.h"

QFont UiFont::font(int pixelSize, bool bold)
{
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}
