// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Startup.h"

#include "kana/Artwork.h"

#include <QApplication>
#include <QIcon>

void setUpApplication()
{
    QApplication::setApplicationName(QStringLiteral("Torvelin"));
    QApplication::setApplicationVersion(QStringLiteral(TORVELIN_DISPLAY_VERSION));
    QApplication::setOrganizationName(QStringLiteral("Torvelin"));
    // Lets the desktop match the windows with the installed desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("torvelin"));
    QApplication::setWindowIcon(QIcon(loadArtworkPixmap(QStringLiteral(":/icons/torvelin.png"))));
}
