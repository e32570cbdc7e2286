// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/DrawKanaPicture.h"

#include "kana/GenLibsUnt.h"
#include "ui/ImageControl.h"

#include <QCoreApplication>
#include <QPainter>

namespace {

// The picture through its mask on a new white bitmap of its size.
QImage onWhite(const QImage &kana, QSize size, qreal ratio)
{
    QImage bitmap(size * ratio, QImage::Format_RGB32);
    bitmap.setDevicePixelRatio(ratio);
    bitmap.fill(Qt::white);
    if (!kana.isNull())
        QPainter(&bitmap).drawImage(QPoint(0, 0), kana);
    return bitmap;
}

} // namespace

QString kanaPictureName(const KanaPictureSet &set, int i)
{
    // Named with the drills' spelling: a screen reader says "wo", where the
    // catalogue's "w(o)" would come out letter by letter with its
    // parentheses.  The two spellings differ nowhere else.
    return set.scriptName() + QLatin1Char(' ') + romajiText(HiraRomaji, i);
}

QString withheldKanaPictureName(const KanaPictureSet &set)
{
    //: What a screen reader says of a drill's picture before it is answered;
    //: %1 is hiragana or katakana.
    return QCoreApplication::translate("DrawKanaPicture", "the %1 to read").arg(set.scriptName());
}

void DrawKanaPicture(const KanaPictureSet &set, int i, ImageControl *image, KanaNaming naming)
{
    const QImage kana = set.picture(i);
    // The bitmap is made anew, white, and the picture drawn over it through
    // its mask, so nothing of an earlier kana or of "empty" survives.
    const QSize size(KanaPictureSet::PictureSize, KanaPictureSet::PictureSize);
    const QImage bitmap = onWhite(kana, size, kana.isNull() ? 1.0 : kana.devicePixelRatio());
    if (kana.isNull()) {
        //: What a screen reader says of an empty picture.
        image->setPicture(bitmap, QCoreApplication::translate("DrawKanaPicture", "blank"));
        return;
    }
    const QString description =
            naming == KanaNaming::Told ? kanaPictureName(set, i) : withheldKanaPictureName(set);
    // A stretched control covers more pixels than the bitmap has; it paints
    // from the sharper rendering, on white like the bitmap.
    QImage sharper;
    if (image->stretch()) {
        const QImage large = set.sharperPicture(i);
        sharper = onWhite(large, large.size(), 1.0);
    }
    image->setPicture(bitmap, description, sharper);
}
