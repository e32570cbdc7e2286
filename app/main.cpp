// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/KeptProgress.h"
#include "app/MainUnit.h"
#include "app/Startup.h"
#include "app/Termination.h"
#include "app/Translations.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    setUpApplication();
    endCleanlyOnTermination();
    Translations::speakTheDesktopsLanguage();

    // Declared after app so that it is destroyed first, as widgets need a live QApplication; built
    // after the language is chosen, since existing windows keep their texts.
    TSimpleForm mainWindow;
    keepProgressAfterFirstPaint(&mainWindow);
    mainWindow.show();
    return app.exec();
}
