// SPDX-License-Identifier: GPL-3.0-or-later
#include "kana/KanaPictures.h"

#include "app/widgets/ImageControl.h"
#include "kana/Artwork.h"

#include <QPainter>

KanaPictureSet::KanaPictureSet(Script script)
    : m_script(script)
{
}

QString KanaPictureSet::path(int i) const
{
    const QString folder = m_script == Script::Hiragana ? QStringLiteral("hira") : QStringLiteral("kata");
    return QStringLiteral(":/kana/%1/%2.png").arg(folder).arg(i, 2, 10, QLatin1Char('0'));
}

const KanaPictureSet &KanaPictureSet::hiragana()
{
    static const KanaPictureSet set(Script::Hiragana);
    return set;
}

const KanaPictureSet &KanaPictureSet::katakana()
{
    static const KanaPictureSet set(Script::Katakana);
    return set;
}

const KanaPictureSet &KanaPictureSet::of(Script script)
{
    return script == Script::Hiragana ? hiragana() : katakana();
}

QString KanaPictureSet::scriptName() const
{
    return m_script == Script::Hiragana ? QStringLiteral("hiragana") : QStringLiteral("katakana");
}

QImage KanaPictureSet::picture(int i) const
{
    if (i < 0 || i >= KanaCount)
        return {};
    if (m_pictures[i].isNull())
        m_pictures[i] = loadArtwork(path(i));
    return m_pictures[i];
}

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
