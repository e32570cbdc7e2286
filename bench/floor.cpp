// SPDX-License-Identifier: GPL-3.0-or-later
// The floor Torvelin is measured against: the least a Qt Widgets program
// does to show one window of the main window's size and place.  Whatever
// Torvelin costs beyond this is its own.
//
// With --text the window also shows one line of text.  The first text a Qt
// program draws makes it load the system's font database, which a window
// without text never does; the benchmark reports this floor too, so that
// cost can be told apart from Torvelin's own work.
//
// The benchmark build links the first-paint probe in, as it does Torvelin's.
#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstring>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Floor"));
    window.setFixedSize(303, 232);
    window.move(212, 135);
    if (argc > 1 && std::strcmp(argv[1], "--text") == 0)
        (new QLabel(QStringLiteral("Learn Mode"), &window))->move(46, 8);
    window.show();
    return app.exec();
}
