// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MainUnit.h"
#include "app/Startup.h"

#include <QApplication>

#ifdef TORVELIN_BENCH_HOOKS
#include "bench/FirstPaintProbe.h"
#endif

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    setUpApplication();

    TSimpleForm mainWindow;
#ifdef TORVELIN_BENCH_HOOKS
    FirstPaintProbe::watch(&mainWindow);
#endif
    mainWindow.show();
    return app.exec();
}
