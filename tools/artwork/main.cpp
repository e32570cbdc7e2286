// SPDX-License-Identifier: GPL-3.0-or-later
// torvelin-artwork RESOURCES-FOLDER
//
// Draws every picture the program compiles in, and the contact sheet and
// desktop icons beside them, into the given folder (the "artwork" target
// passes the source tree's resources/).  The output depends only on the font
// files and this code: nothing is random or dated, so running it twice
// writes the same bytes and a diff shows only real changes.
#include "Fonts.h"
#include "Output.h"
#include "Pictures.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    // Fonts and QPainter need a QGuiApplication, which needs a platform
    // plugin; the tool never shows a window, so none of a display's.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QStringList args = QGuiApplication::arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: torvelin-artwork RESOURCES-FOLDER\n");
        return 2;
    }
    Fonts fonts;
    if (!fonts.load())
        return 1;

    Output out(args.at(1));
    const KanaSet kana = writeKanaPictures(out, fonts);
    writeContactSheet(out, fonts, kana);
    writeWallpaper(out, fonts);
    writeBlankPicture(out);
    writeGojuonTables(out, fonts);
    writeDakuonTable(out, fonts);
    writeButtonPlates(out, fonts);
    writeButtonGlyphs(out, fonts);
    writeAppIcons(out, fonts);

    std::printf("torvelin-artwork: wrote %d files into %s\n", out.written(), qPrintable(args.at(1)));
    return out.failed() ? 1 : 0;
}
