// SPDX-License-Identifier: GPL-3.0-or-later
//
// The monkey (tests/monkey/): random user input everywhere a user can go,
// the program's invariants checked after every step.
//
//   TORVELIN_MONKEY_SEED=7[,8,...]   the seeds to run (default: a fixed list)
//   TORVELIN_MONKEY_STEPS=100000     steps for each seed (default: 5000)
//
// A failure names the seed and the step and lists the steps before it;
// running the test again with that seed and that many steps replays the same
// input.  The drills and Classic Mode draw from a generator seeded at every
// step and run on a clock the monkey steps, so they replay too.
//
// Below the monkey, each fault it found, replayed in a few lines.

#include "app/MainUnit.h"
#include "modes/ClassicModeUnt.h"
#include "monkey/Monkey.h"
#include "monkey/ProgramView.h"
#include "PlatformNotes.h"
#include "rules/DrillState.h"

#include <QApplication>
#include <QEventLoop>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTest>
#include <QWindow>

#include <array>

namespace {

constexpr std::array<quint64, 3> DefaultSeeds{20240607, 1, 4242};
constexpr qint64 DefaultSteps = 5000;

QList<quint64> seedsFromEnvironment()
{
    const QByteArray text = qgetenv("TORVELIN_MONKEY_SEED");
    if (text.isEmpty())
        return {DefaultSeeds.begin(), DefaultSeeds.end()};
    QList<quint64> seeds;
    for (const QByteArray &part : text.split(',')) {
        bool ok = false;
        const quint64 seed = part.trimmed().toULongLong(&ok);
        if (ok)
            seeds.append(seed);
        else
            qWarning("TORVELIN_MONKEY_SEED: %s is not a seed", part.constData());
    }
    return seeds;
}

qint64 stepsFromEnvironment()
{
    bool ok = false;
    const qint64 steps = qEnvironmentVariable("TORVELIN_MONKEY_STEPS").toLongLong(&ok);
    return ok && steps > 0 ? steps : DefaultSteps;
}

// Qt's warnings are faults too (a widget used wrongly, a painter on nothing):
// the monkey fails on any that lands here.
QStringList g_warnings;
QtMessageHandler g_previousHandler = nullptr;

void collectWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (isPlatformNote(message))
        return;
    if (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg)
        g_warnings.append(message);
    g_previousHandler(type, context, message);
}

} // namespace

class TestMonkey : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void monkey_data();
    void monkey();

    // Faults the monkey found.
    void inputMethodTextStaysOutOfTheRomajiField_data();
    void inputMethodTextStaysOutOfTheRomajiField();
};

void TestMonkey::initTestCase()
{
    QApplication::setApplicationDisplayName(QStringLiteral("Torvelin"));
    // Exit closes the main window; the monkey starts the program again
    // rather than leave the test's event loop.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    g_previousHandler = qInstallMessageHandler(collectWarnings);
}

void TestMonkey::cleanupTestCase()
{
    qInstallMessageHandler(g_previousHandler);
}

void TestMonkey::monkey_data()
{
    QTest::addColumn<quint64>("seed");
    QTest::addColumn<qint64>("steps");
    const qint64 steps = stepsFromEnvironment();
    for (quint64 seed : seedsFromEnvironment())
        QTest::addRow("seed %llu", static_cast<unsigned long long>(seed)) << seed << steps;
}

void TestMonkey::monkey()
{
    QFETCH(quint64, seed);
    QFETCH(qint64, steps);

    // Every seed starts where the program starts: the drills with full
    // pools and nothing counted, no card shown.  The drills and Classic Mode
    // run on a clock the monkey steps.
    ManualClock clock;
    for (int twin = 0; twin < ProgramView::TwinCount; ++twin) {
        DrillState &state = ProgramView::stateOf(twin);
        state.setClock(clock);
        state.BuildPool(KanaRowSet().set());
        state.reset();
        state.dropQuestion();
    }
    const auto steadyAgain = qScopeGuard([] {
        for (int twin = 0; twin < ProgramView::TwinCount; ++twin)
            ProgramView::stateOf(twin).setClock(Clock::steady());
    });
    g_warnings.clear();

    TSimpleForm main({.clock = &clock});
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));

    Monkey monkey(main, clock, seed, steps, g_warnings, QStringLiteral(TORVELIN_ARTWORK_DIR));
    QEventLoop loop;
    connect(&monkey, &Monkey::finished, &loop, &QEventLoop::quit);
    monkey.start();
    loop.exec();

    qInfo("%s", qPrintable(monkey.summary()));
    if (!monkey.failure().isEmpty()) {
        // In full here: QTest cuts a failure message short.
        qInfo("%s", qPrintable(monkey.failure()));
        QFAIL(qPrintable(monkey.failure().section(u'\n', 0, 1)));
    }
    QCOMPARE(monkey.stepsRun(), steps);
}

void TestMonkey::inputMethodTextStaysOutOfTheRomajiField_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("romaji") << QStringLiteral("ka");
    QTest::newRow("kana") << QStringLiteral("\u304B");
    QTest::newRow("emoji and bidi") << QStringLiteral("\u202E\U0001F600x");
}

// The romaji field of Classic Mode shows only what the quiz writes into it.
// Qt's read-only line edit keeps typed and pasted text out, but still takes
// what an input method commits (and tells the input method it may), so a
// learner writing with a Japanese input method could fill the field.
void TestMonkey::inputMethodTextStaysOutOfTheRomajiField()
{
    QFETCH(QString, text);

    TClassicModeFrm window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *edit = window.findChild<QLineEdit *>(QStringLiteral("Edit"));
    QVERIFY(edit);
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, edit->mapTo(&window, edit->rect().center()));
    QTRY_COMPARE(QGuiApplication::focusObject(), edit);

    // What a platform input method asks before it sends text, and the text.
    QInputMethodQueryEvent query(Qt::ImEnabled);
    QCoreApplication::sendEvent(edit, &query);
    QCOMPARE(query.value(Qt::ImEnabled).toBool(), false);
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QCoreApplication::sendEvent(edit, &commit);
    QCOMPARE(edit->text(), QString());

    // Nor by the keyboard.
    QTest::sendKeyEvent(QTest::Click, window.windowHandle(), Qt::Key_unknown, text, Qt::NoModifier);
    QCOMPARE(edit->text(), QString());
}

QTEST_MAIN(TestMonkey)
#include "tst_monkey.moc"
