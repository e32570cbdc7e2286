// SPDX-License-Identifier: GPL-3.0-or-later
#include "Output.h"
#include "Pictures.h"

#include "kana/UnpackedPicture.h"

#include <QImageReader>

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
        // Read back as the program reads the packed picture, so that both
        // give the same image.
        QImageReader reader(out.filePath(path), path.section(QLatin1Char('.'), -1).toLatin1());
        reader.setAutoDetectImageFormat(false);
        QImage image = reader.read();
        if (image.isNull()) {
            out.reportFailure(path + QStringLiteral(": ") + reader.errorString());
            continue;
        }
        image.setDevicePixelRatio(1.0);
        out.saveBytes(UnpackedPicture::encode(image), QStringLiteral("unpacked/") + path);
    }
}
