// SPDX-License-Identifier: GPL-3.0-or-later
#include "Output.h"
#include "Pictures.h"

#include "pictures/Artwork.h"
#include "pictures/UnpackedPicture.h"

namespace {

// What the main window shows at start on an ordinary screen.
constexpr const char *StartupPictures[] = {
    "bitmaps/SFONDO.bmp",
    "glyphs/about.png",
    "glyphs/advmode.png",
    "glyphs/exit.png",
    "glyphs/search.png",
    "glyphs/simphira.png",
    "glyphs/simpkata.png",
    "glyphs/tables.png",
    "icons/torvelin.png",
    "icons/torvelin@2x.png",
};

} // namespace

void writeUnpackedStartupPictures(Output &out)
{
    for (const char *picture : StartupPictures) {
        const QString path = QString::fromLatin1(picture);
        // Read back by the program's own reader, so that the packed and the
        // unpacked picture give the same image.
        const QImage image = readArtwork(out.filePath(path));
        if (image.isNull()) {
            out.reportFailure(path + QStringLiteral(": cannot be read back"));
            continue;
        }
        out.saveBytes(UnpackedPicture::encode(image), QStringLiteral("unpacked/") + path);
    }
}
