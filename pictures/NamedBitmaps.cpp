// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/NamedBitmaps.h"

#include "pictures/Artwork.h"

#include <QDebug>
#include <QString>

#include <array>

namespace {

// The stored names, in capitals.
constexpr std::array<QStringView, 5> Names{u"SFONDO", u"EMPTY", u"HIRATAB", u"KATATAB", u"DAKUON"};

} // namespace

// The path is built from the stored capitals, not from the caller's spelling: "HiraTab" matches
// HIRATAB and loads ":/bitmaps/HIRATAB.bmp".
std::optional<QImage> loadNamedBitmap(QStringView name)
{
    for (QStringView stored : Names) {
        if (name.compare(stored, Qt::CaseInsensitive) != 0)
            continue;
        QImage image = loadArtwork(QStringLiteral(":/bitmaps/%1.bmp").arg(stored));
        // A known name whose picture fails to load gives the same empty result as an unknown one,
        // so namedBitmap() warns for both.
        if (image.isNull())
            return std::nullopt;
        return image;
    }
    return std::nullopt;
}

QImage namedBitmap(QStringView name)
{
    if (auto image = loadNamedBitmap(name))
        return *image;
    qWarning() << "No compiled-in bitmap is named" << name;
    return {};
}
