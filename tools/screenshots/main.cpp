// SPDX-License-Identifier: GPL-3.0-or-later
//
// Saves a picture of every window of the program:
//
//   torvelin-screenshots FOLDER [WINDOW[=FILE.png] ...]
//
// WINDOW is one of main, about, hiragana-drill, katakana-drill, classic,
// search, hiragana-table, katakana-table, dakuon-table; without any, all of
// them.  Each goes to FOLDER/WINDOW.png unless a file name is given.  The
// main window is shown on its own; every other window is opened by the main
// window's own command, so it gets the parent, placement and modality it has
// in the program.  The pictures hold the client area in device pixels, so
// QT_SCALE_FACTOR=2 gives the 200 % look.  Any platform plugin will do;
// QT_QPA_PLATFORM=offscreen needs no display.
//
// The tool reaches the windows only through the main window's header, so
// the same source builds against older revisions of the program to compare
// the look across a change.

#include "app/MainUnit.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTextStream>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

struct WindowCommand
{
    const char *name;
    // Opens the window from the main window; null for the main window.
    void (TSimpleForm::*open)();
};

constexpr WindowCommand Windows[] = {
    {"main", nullptr},
    {"about", &TSimpleForm::AboutExecute},
    {"hiragana-drill", &TSimpleForm::SimphiraExecute},
    {"katakana-drill", &TSimpleForm::SimpkataExecute},
    {"classic", &TSimpleForm::AdvmodeExecute},
    {"search", &TSimpleForm::SearchmodeExecute},
    {"hiragana-table", &TSimpleForm::Hiragana1Click},
    {"katakana-table", &TSimpleForm::Katakana1Click},
    {"dakuon-table", &TSimpleForm::Andakuon1Click},
};

struct Shot
{
    const WindowCommand *window;
    QString file;
};

bool isOnScreen(QWidget *window)
{
    return window->isVisible() && window->windowHandle() && window->windowHandle()->isExposed();
}

// Calls then() once the window is on screen and the events its showing
// posted have run, so the picture is the one a user first sees.
void whenShown(QWidget *window, std::function<void()> then)
{
    auto *poll = new QTimer(window);
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, window, [window, poll, then] {
        if (!isOnScreen(window))
            return;
        poll->stop();
        poll->deleteLater();
        QTimer::singleShot(50, window, then);
    });
    poll->start();
}

bool save(QWidget *window, const QString &file)
{
    if (window->grab().save(file, "PNG"))
        return true;
    QTextStream(stderr) << "torvelin-screenshots: cannot write " << file << '\n';
    return false;
}

int usage()
{
    QTextStream err(stderr);
    err << "usage: torvelin-screenshots FOLDER [WINDOW[=FILE.png] ...]\nwindows:";
    for (const WindowCommand &window : Windows)
        err << ' ' << window.name;
    err << '\n';
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty() || args.first().startsWith(u'-'))
        return usage();
    const QDir folder(args.first());
    if (!QDir().mkpath(folder.path())) {
        QTextStream(stderr) << "torvelin-screenshots: cannot make " << folder.path() << '\n';
        return 1;
    }

    std::vector<Shot> shots;
    for (const QString &arg : args.mid(1)) {
        const QString name = arg.section(u'=', 0, 0);
        const QString file = arg.contains(u'=') ? arg.section(u'=', 1) : name + QStringLiteral(".png");
        const auto *window = std::find_if(std::begin(Windows), std::end(Windows),
                                          [&](const WindowCommand &w) { return name == QLatin1StringView(w.name); });
        if (window == std::end(Windows) || file.isEmpty())
            return usage();
        shots.push_back({window, folder.filePath(file)});
    }
    if (shots.empty()) {
        for (const WindowCommand &window : Windows)
            shots.push_back({&window, folder.filePath(QLatin1StringView(window.name) + QStringLiteral(".png"))});
    }

    TSimpleForm mainWindow;
    bool failed = false;
    // The window a command opened, shot once it shows and then closed, which
    // ends the command's modal loop.
    QString launchedFile;
    QObject::connect(&mainWindow, &TSimpleForm::windowLaunched, &mainWindow, [&](QWidget *window) {
        whenShown(window, [&, window] {
            failed |= !save(window, launchedFile);
            window->close();
        });
    });

    whenShown(&mainWindow, [&] {
        for (const Shot &shot : shots) {
            if (!shot.window->open) {
                failed |= !save(&mainWindow, shot.file);
                continue;
            }
            launchedFile = shot.file;
            (mainWindow.*shot.window->open)();
        }
        app.quit();
    });
    mainWindow.show();
    app.exec();
    return failed ? 1 : 0;
}
