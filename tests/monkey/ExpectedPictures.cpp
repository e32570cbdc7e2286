// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExpectedPictures.h"

#include "ui/ImageControl.h"

#include <algorithm>

namespace {

constexpr int PictureSize = 60;

} // namespace

// Pictures and names are built once here, and the checks below only compare against them. A file
// that can't be used doesn't stop the loop; each failure overwrites m_problem, so problem()
// reports the last one.
ExpectedPictures::ExpectedPictures(const QString &artworkDir)
{
    for (int i = 0; i < KanaFacts::Count; ++i) {
        // Zero-padded to two digits: kana 7 is read from 07.png.
        const QString file = QStringLiteral("%1.png").arg(i, 2, 10, QLatin1Char('0'));
        m_kana[0][i] = {onWhite(artworkDir + QStringLiteral("/kana/hira/") + file),
                        QStringLiteral("hiragana ") + KanaFacts::drillRomaji(i)};
        m_kana[1][i] = {onWhite(artworkDir + QStringLiteral("/kana/kata/") + file),
                        QStringLiteral("katakana ") + KanaFacts::drillRomaji(i)};
    }
    m_withheld = {QStringLiteral("the hiragana to read"), QStringLiteral("the katakana to read")};
    m_blank = QImage(artworkDir + QStringLiteral("/bitmaps/EMPTY.bmp"));
    if (m_blank.isNull())
        m_problem = QStringLiteral("no blank picture in %1").arg(artworkDir);
}

// The picture as a kana control holds it: 60 x 60, white wherever the
// artwork's mask leaves it out.
QImage ExpectedPictures::onWhite(const QString &file)
{
    // An unreadable file gives a null image, which stays null when converted, so the size test
    // below catches it too.
    const QImage artwork = QImage(file).convertToFormat(QImage::Format_ARGB32);
    if (artwork.size() != QSize(PictureSize, PictureSize)) {
        m_problem = QStringLiteral("%1 is not a %2 x %2 picture").arg(file).arg(PictureSize);
        return {};
    }
    // The new image starts uninitialised, so the loops must set each pixel.
    QImage picture(artwork.size(), QImage::Format_RGB32);
    for (int y = 0; y < PictureSize; ++y) {
        for (int x = 0; x < PictureSize; ++x) {
            const QRgb pixel = artwork.pixel(x, y);
            // Only alpha 0 becomes white. A partly transparent pixel keeps its full colour,
            // unblended: black at alpha 128 stays black.
            picture.setPixel(x, y, qAlpha(pixel) == 0 ? qRgb(255, 255, 255) : qRgb(qRed(pixel), qGreen(pixel), qBlue(pixel)));
        }
    }
    return picture;
}

// i is not range-checked and must lie in 0 to Count - 1. The withheld name is accepted only for
// the set asked about.
bool ExpectedPictures::showsKana(const ImageControl *image, bool hiragana, int i) const
{
    const int set = hiragana ? 0 : 1;
    const Picture &want = m_kana[set][i];
    const QString &name = image->accessibleName();
    return (name == want.name || name == m_withheld[set]) && image->picture() == want.image;
}

// While the name is withheld, the picture alone decides which index matches; the lowest match
// wins.
std::optional<int> ExpectedPictures::kanaShown(const ImageControl *image, bool hiragana) const
{
    for (int i = 0; i < KanaFacts::Count; ++i) {
        if (showsKana(image, hiragana, i))
            return i;
    }
    return std::nullopt;
}

// Names of both sets are refused, so a leftover hiragana name fails a katakana control too; any
// other name passes, even an empty one.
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
    return std::find(m_withheld.cbegin(), m_withheld.cend(), image->accessibleName()) == m_withheld.cend();
}
