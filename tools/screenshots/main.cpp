// SPDX-License-Identifier: GPL-3.0-or-later
//
// Saves a picture of every window of the program:
//
//   torvelin-screenshots FOLDER [WINDOW[=FILE.png] ...]
//
// WINDOW is one of main, about, hiragana-drill, katakana-drill, classic,
// search, hiragana-table, katakana-table, dakuon-table, review,
// listening-drill, writing-show, writing-trace, writing-memory, progress;
// without any, all of them.  Each goes to FOLDER/WINDOW.png unless a file name is given.
// The main window is shown on its own; every other window is opened by the
// main window's own command, so it gets the parent, placement and modality
// it has in the program.  The review is that of a hiragana run the tool
// plays itself, the same run every time.  The listening drill is the
// hiragana drill switched to listening and started, with a voice that plays
// nothing, so that it needs no sound device.  The Progress window shows
// three weeks of a made-up learner's answers (tools/samplehistory), kept in
// a data folder of the tool's own that it deletes at the end.  The pictures hold the client area in device pixels, so
// QT_SCALE_FACTOR=2 gives the 200 % look.  Any platform plugin will do;
// QT_QPA_PLATFORM=offscreen needs no display, and gets a screen of
// 2560 x 1600 pixels.
// The windows speak the desktop's language, as the program's do:
// LANGUAGE=de gives the German ones.

#include "app/MainUnit.h"
#include "speech/SoundPlayer.h"
#include "speech/Voice.h"
#include "app/Translations.h"

#include "modes/DrillAnswerPad.h"
#include "modes/DrillReviewFrm.h"
#include "modes/SimpleHiraModeUnt.h"
#include "rules/DrillState.h"
#include "rules/KanaRandom.h"
#include <QAbstractButton>
#include <QKeyEvent>
#include <QScrollArea>
#include <QScrollBar>

#include "writing/PracticeSquare.h"
#include "writing/WritingFrm.h"
#include <QVariantAnimation>

#include "modes/DrillKeyboard.h"
#include <QAbstractButton>
#include <QKeyEvent>

#include "SampleHistory.h"
#include "store/ProgressKeeper.h"
#include <QDateTime>
#include <QTemporaryDir>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QTextStream>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace {

// A player that says nothing and can always play, for the windows to
// speak into while they are shot.
class Silent : public SoundPlayer
{
public:
    void ask(Answer answer) override { answer(true); }
    void play(const QString &, Answer answer) override { answer(true); }
    void stop() override {}
};

// A hiragana run with an entry in every section of the review, played on a clock
// the tool steps, then the review it leaves, drawn long enough to show it
// all.
QWidget *reviewOfARun(QWidget *drill)
{
    // Kana a learner often takes for one another.
    static const QStringList Alike{"a", "o", "i", "ri", "ki", "sa", "ku", "he", "ko", "ni", "sa", "chi",
                                   "shi", "tsu", "su", "mu", "ta", "na", "nu", "me", "ne", "re", "ha", "ho",
                                   "ru", "ro", "wa", "ne", "ma", "ho", "ya", "ka", "so", "ro", "n", "so"};
    static ManualClock clock;
    DrillState &state = SimpleHiraModeState();
    state.setClock(clock);
    KanaRandom::seed(46);
    const auto click = [drill](const QString &name) { drill->findChild<QAbstractButton *>(name)->click(); };
    const auto answer = [&](const QString &romaji) { click(DrillAnswerPad::buttonName(findRomaji(HiraRomaji, romaji))); };
    click(QStringLiteral("Reset"));
    for (int turn = 0; turn < 10; ++turn) {
        const int i = state.TargetIdx();
        const QString shown = romajiText(HiraRomaji, i);
        const QString next = romajiText(HiraRomaji, (i + 1) % KanaCount);
        const qsizetype at = Alike.indexOf(shown);
        const QString alike = at < 0 ? next : Alike.at(at % 2 ? at - 1 : at + 1);
        if (turn % 3 == 0)
            answer(alike);
        if (turn % 6 == 0)
            answer(alike);
        if (turn == 3)
            answer(romajiText(HiraRomaji, (i + KanaCount - 1) % KanaCount));
        if (turn % 4 == 1)
            click(QStringLiteral("TakeHint"));
        clock.advance(std::chrono::milliseconds(700 + turn * 1319 % 3800));
        answer(shown);
    }
    QKeyEvent key(QEvent::KeyPress, TDrillReviewFrm::Key.key(), Qt::NoModifier);
    QCoreApplication::sendEvent(drill, &key);
    state.setClock(Clock::steady());
    auto *review = drill->findChild<TDrillReviewFrm *>();
    // Drawn at full length, so that the picture shows all of it.
    if (auto *entries = review ? review->findChild<QScrollArea *>(QStringLiteral("Entries")) : nullptr)
        review->resize(review->width(), review->height() + entries->verticalScrollBar()->maximum());
    return review;
}

// The Writing window in a mode, at a moment that shows what the mode does:
// Show me two thirds through あ, Trace with its first stroke right and the
// second drawn backwards, From memory done with the model over a shaky hand.
template<TWritingFrm::Mode mode>
QWidget *writingIn(QWidget *opened)
{
    auto *window = qobject_cast<TWritingFrm *>(opened);
    window->setMode(mode);
    PracticeSquare *square = window->square();
    const auto &strokes = window->trace().strokes();
    const auto draw = [square](QList<QPointF> points) { Q_EMIT square->strokeDrawn(points); };
    // The animations are held still, so the picture is the same every time.
    const auto animations = square->findChildren<QVariantAnimation *>();
    if (mode == TWritingFrm::Mode::ShowMe) {
        animations[0]->pause();
        animations[0]->setCurrentTime(animations[0]->duration() * 2 / 3);
    } else if (mode == TWritingFrm::Mode::Trace) {
        draw(strokes[0].points);
        QList<QPointF> backwards = strokes[1].points;
        std::reverse(backwards.begin(), backwards.end());
        draw(backwards);
        animations[1]->pause();
    } else {
        for (const auto &stroke : strokes) {
            QList<QPointF> hand;
            for (qsizetype i = 0; i < stroke.points.size(); ++i)
                hand << stroke.points[i] + QPointF(0.8 * std::sin(i * 0.4), 1.5 + 0.8 * std::cos(i * 0.3));
            draw(hand);
        }
    }
    return window;
}

// The hiragana drill asking a kana by ear.
QWidget *listeningDrill(QWidget *drill)
{
    QKeyEvent key(QEvent::KeyPress, DrillKeyboard::ByEarKey.key(), Qt::NoModifier);
    QCoreApplication::sendEvent(drill, &key);
    drill->findChild<QAbstractButton *>(QStringLiteral("Reset"))->click();
    return drill;
}

struct WindowCommand
{
    const char *name;
    // Opens the window from the main window; null for the main window.
    void (TSimpleForm::*open)();
    // Opens the window to be shot from the one the command opened, if it is
    // not that one.
    QWidget *(*from)(QWidget *opened) = nullptr;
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
    {"review", &TSimpleForm::SimphiraExecute, &reviewOfARun},
    {"listening-drill", &TSimpleForm::SimphiraExecute, &listeningDrill},
    {"writing-show", &TSimpleForm::WriteHiraganaClick, &writingIn<TWritingFrm::Mode::ShowMe>},
    {"writing-trace", &TSimpleForm::WriteHiraganaClick, &writingIn<TWritingFrm::Mode::Trace>},
    {"writing-memory", &TSimpleForm::WriteHiraganaClick, &writingIn<TWritingFrm::Mode::FromMemory>},
    {"progress", &TSimpleForm::ProgressClick},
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
    // The made-up progress goes to a data folder of the tool's own, never
    // to the learner's.
    QTemporaryDir dataHome;
    qputenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit());
    // The offscreen platform's screen, with room for every window whole at
    // 200 %: the Progress window opens no larger than its screen.
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen") {
        const QString config = dataHome.filePath(QStringLiteral("screen.json"));
        QFile file(config);
        if (file.open(QIODevice::WriteOnly)
            && file.write(R"({"screens": [{"name": "shots", "x": 0, "y": 0, "width": 2560, "height": 1600}]})") > 0) {
            file.close();
            qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config));
        }
    }
    QApplication app(argc, argv);
    // Three weeks of a made-up learner up to a fixed evening, looked at that
    // evening: the pictures come out the same whenever they are made.
    const qint64 evening = QDateTime(QDate(2026, 12, 1), QTime(18, 0)).toMSecsSinceEpoch();
    SampleHistory::keep({evening, 21, 1500, 46}, ProgressKeeper::defaultFile());
    ProgressKeeper progress(ProgressKeeper::pluginLoader(ProgressKeeper::pluginFolders()),
                            ProgressKeeper::defaultFile(), [evening] { return evening; });
    // In the desktop's language, as the program: LANGUAGE=de shoots the
    // German windows.
    Translations::speakTheDesktopsLanguage();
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

    // The windows speak into a player that says nothing and can always
    // play: the listening drill shows its sign, not its note of no sound.
    Silent silent;
    Voice voice([&silent] { return &silent; });
    TSimpleForm mainWindow({.voice = &voice, .progress = &progress});
    bool failed = false;
    // The window a command opened, shot once it shows (or the window opened
    // from it) and then closed, which ends the command's modal loop.
    const Shot *launched = nullptr;
    QObject::connect(&mainWindow, &TSimpleForm::windowLaunched, &mainWindow, [&](QWidget *window) {
        whenShown(window, [&, window] {
            if (!launched->window->from) {
                failed |= !save(window, launched->file);
                window->close();
                return;
            }
            QWidget *shot = launched->window->from(window);
            if (!shot) {
                QTextStream(stderr) << "torvelin-screenshots: no " << launched->window->name << " to shoot\n";
                failed = true;
                window->close();
                return;
            }
            whenShown(shot, [&, window, shot] {
                failed |= !save(shot, launched->file);
                window->close();
            });
        });
    });

    whenShown(&mainWindow, [&] {
        for (const Shot &shot : shots) {
            if (!shot.window->open) {
                failed |= !save(&mainWindow, shot.file);
                continue;
            }
            launched = &shot;
            (mainWindow.*shot.window->open)();
        }
        app.quit();
    });
    mainWindow.show();
    app.exec();
    return failed ? 1 : 0;
}
