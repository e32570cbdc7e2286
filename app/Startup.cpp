// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Startup.h"

#include "pictures/Artwork.h"
#include "ui/Accessibility.h"
#include "ui/ModalFocus.h"
#include "ui/VanishedWindows.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

void setUpApplication()
{
    QApplication::setApplicationName(QStringLiteral("Torvelin"));
    QApplication::setApplicationVersion(QStringLiteral(TORVELIN_DISPLAY_VERSION));
    QApplication::setOrganizationName(QStringLiteral("Torvelin"));
    // Lets the desktop match the windows with the installed desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("torvelin"));
    // Both sizes whatever the screens: the desktop shows the one drawn for
    // the size it needs (32 x 32 at 100 %, 64 x 64 at 200 %), not a copy
    // scaled from the other.
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(readArtwork(QStringLiteral(":/icons/torvelin.png"))));
    QImage sharp = readArtwork(QStringLiteral(":/icons/torvelin@2x.png"));
    sharp.setDevicePixelRatio(2.0);
    icon.addPixmap(QPixmap::fromImage(sharp));
    QApplication::setWindowIcon(icon);
    installAccessibleInterfaces();
    installVanishedWindowWatch();
    installModalFocusWatch();
}
