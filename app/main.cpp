// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MainUnit.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Torvelin"));
    QApplication::setApplicationDisplayName(QStringLiteral("Torvelin"));
    QApplication::setApplicationVersion(QStringLiteral(TORVELIN_DISPLAY_VERSION));

    TSimpleForm mainWindow;
    mainWindow.show();
    return app.exec();
}
