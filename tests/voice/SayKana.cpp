// SPDX-License-Identifier: GPL-3.0-or-later
// torvelin-say says clips through the program's own voice, as a window
// would, then waits a fixed time and quits: the voice's tests run it under a
// sound server of their own, under none, and under one that goes away.
//
//   torvelin-say [--wait MS] [--every MS] CLIP...
//
// Each CLIP is a clip's name ("ka"); with --every the clips follow one
// another at that interval, otherwise all are asked for at once, the last
// one winning.  It prints "available" or "unavailable" as the voice answers
// the first request, and with --every each one after.
#include "speech/Voice.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>
#include <QTimer>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption waitOption(QStringLiteral("wait"), QStringLiteral("ms"),
                                        QStringLiteral("ms"), QStringLiteral("1500"));
    const QCommandLineOption everyOption(QStringLiteral("every"), QStringLiteral("ms"),
                                         QStringLiteral("ms"), QStringLiteral("0"));
    parser.addOption(waitOption);
    parser.addOption(everyOption);
    parser.addPositionalArgument(QStringLiteral("clip"), QStringLiteral("clip names"));
    parser.process(app);
    const QStringList clips = parser.positionalArguments();
    const int every = parser.value(everyOption).toInt();

    Voice &voice = Voice::program();
    for (int i = 0; i < clips.size(); ++i) {
        QTimer::singleShot(i * every, &app, [&voice, &app, clip = clips[i], report = i == 0 || every > 0] {
            voice.say(clip, &app, [report](bool heard) {
                if (report)
                    QTextStream(stdout) << (heard ? "available" : "unavailable") << Qt::endl;
            });
        });
    }
    const int wait = parser.value(waitOption).toInt() + every * int(clips.size());
    QTimer::singleShot(wait, &app, &QCoreApplication::quit);
    return app.exec();
}
