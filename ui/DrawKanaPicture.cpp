// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/DrawKanaPicture.h"

#include "kana/GenLibsUnt.h"
#include "ui/ImageControl.h"

#include <QPainter>

void DrawKanaPicture(const KanaPictureSet &set, int i, ImageControl *image)
{
    const QImage kana = set.picture(i);
    // The bitmap is made anew, white, and the picture drawn over it through
    // its mask, so nothing of an earlier kana or of "empty" survives.
    const qreal dpr = kana.isNull() ? 1.0 : kana.devicePixelRatio();
    QImage bitmap(QSize(KanaPictureSet::PictureSize, KanaPictureSet::PictureSize) * dpr,
                  QImage::Format_RGB32);
    bitmap.setDevicePixelRatio(dpr);
    bitmap.fill(Qt::white);
    QString description = QObject::tr("blank");
    if (!kana.isNull()) {
        QPainter painter(&bitmap);
        painter.drawImage(QPoint(0, 0), kana);
        // Named with the drills' spelling: a screen reader says "wo", where
        // the catalogue's "w(o)" would come out letter by letter with its
        // parentheses.  The two spellings differ nowhere else.
        description = set.scriptName() + QLatin1Char(' ') + romajiText(HiraRomaji, i);
    }
    image->setPicture(bitmap, description);
}
