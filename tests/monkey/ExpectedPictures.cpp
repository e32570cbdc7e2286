// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExpectedPictures.h"

#include "kana/KanaPictures.h"
#include "kana/NamedBitmaps.h"
#include "ui/DrawKanaPicture.h"
#include "ui/ImageControl.h"

ExpectedPictures::ExpectedPictures()
{
    ImageControl probe;
    for (int i = 0; i < KanaCount; ++i) {
        DrawKanaPicture(KanaPictureSet::hiragana(), i, &probe);
        m_kana[0][i] = {probe.picture(), probe.accessibleName()};
        DrawKanaPicture(KanaPictureSet::katakana(), i, &probe);
        m_kana[1][i] = {probe.picture(), probe.accessibleName()};
    }
    m_blank = namedBitmap(u"empty");
}

bool ExpectedPictures::showsKana(const ImageControl *image, bool hiragana, int i) const
{
    const Picture &want = m_kana[hiragana ? 0 : 1][i];
    return image->accessibleName() == want.name && image->picture() == want.image;
}

bool ExpectedPictures::showsBlank(const ImageControl *image) const
{
    if (image->picture() != m_blank)
        return false;
    for (const auto &set : m_kana) {
        for (const Picture &picture : set) {
            if (image->accessibleName() == picture.name)
                return false;
        }
    }
    return true;
}
