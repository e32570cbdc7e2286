// SPDX-License-Identifier: GPL-3.0-or-later
// What it costs to paint each window once.
//
// Opens every window of the program as its command would (the main window
// owning the others) and renders each, with all its controls and its
// wallpaper tiles, into an image of its own size many times.  Prints the
// median, minimum and maximum time of one whole paint in microseconds, with
// a plain widget of the main window's size, the floor, beside them.
//
//   torvelin-bench-paint [REPETITIONS]      (default: 200)
#include "app/AboutUnt.h"
#include "app/MainUnit.h"
#include "app/Startup.h"
#include "BenchFigures.h"
#include "modes/ClassicModeUnt.h"
#include "modes/SearchModeUnt.h"
#include "modes/SimpleHiraModeUnt.h"
#include "modes/SimpleKataModeUnt.h"
#include "store/ProgressKeeper.h"
#include "speech/Voice.h"
#include "tables/TabShowUnt.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

constexpr int WarmUp = 5;

Figures paintCost(QWidget *window, int repetitions)
{
    window->show();
    QApplication::processEvents();
    QImage canvas(window->size(), QImage::Format_ARGB32_Premultiplied);
    std::vector<double> micros;
    micros.reserve(std::size_t(repetitions));
    for (int i = 0; i < WarmUp + repetitions; ++i) {
        QElapsedTimer timer;
        timer.start();
        window->render(&canvas);
        if (i >= WarmUp)
            micros.push_back(double(timer.nsecsElapsed()) / 1000.0);
    }
    window->hide();
    return Figures::of(micros);
}

} // namespace

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    setUpApplication();
    const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;

    QWidget floor;
    floor.setFixedSize(303, 232);
    TSimpleForm mainWindow;

    const struct
    {
        const char *name;
        QWidget *window;
    } windows[] = {
        {"floor", &floor},
        {"main", &mainWindow},
        {"hiragana", new TSimpleHiraModeFrm(Voice::program(), ProgressKeeper::instance(), {}, &mainWindow)},
        {"katakana", new TSimpleKataModeFrm(Voice::program(), ProgressKeeper::instance(), {}, &mainWindow)},
        {"classic", new TClassicModeFrm(&mainWindow)},
        {"search", new TSearchModeFrm(&mainWindow)},
        {"table-hiragana", TTabShow::forPicture(&mainWindow, u"HiraTab")},
        {"table-katakana", TTabShow::forPicture(&mainWindow, u"KataTab")},
        {"table-dakuon", TTabShow::forPicture(&mainWindow, u"Dakuon")},
        {"about", new TAboutBox(&mainWindow)},
    };
    for (const auto &entry : windows) {
        if (!entry.window) {
            std::printf("paint window=%s missing\n", entry.name);
            continue;
        }
        const Figures cost = paintCost(entry.window, repetitions);
        std::printf("paint window=%s size=%dx%d median_us=%.1f min_us=%.1f max_us=%.1f\n", entry.name,
                    entry.window->width(), entry.window->height(), cost.median, cost.min, cost.max);
    }
    return 0;
}
