// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/UiFont.h"

#include <QStringList>

QFont UiFont::font(int pixelSize, bool bold)
{
    // Where MS Sans Serif is missing, the captions take a Latin sans-serif
    // named here before the style hint: the hint alone lets fontconfig
    // follow the locale, and in a Japanese one it picks a Japanese face,
    // often a Mincho without bold, for every caption.  The captions are all
    // Latin, so no locale should change them.  Debian's fontconfig always
    // brings one of these faces.
    QFont f;
    f.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans"),
                   QStringLiteral("Bitstream Vera Sans"), QStringLiteral("Liberation Sans"),
                   QStringLiteral("Noto Sans"), QStringLiteral("FreeSans")});
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}
