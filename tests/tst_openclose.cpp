// SPDX-License-Identifier: GPL-3.0-or-later
//
// Every window opened and closed a thousand times in one process, through the
// main window's commands as a user opens them, each doing a little of its
// work before it closes.  Whatever a window leaves behind adds up over the
// cycles: the resident memory after the first hundred cycles (when caches and
// pools have filled) may grow by less than a megabyte over the next nine
// hundred.  In the sanitized build LeakSanitizer checks the same run at exit;
// its quarantine makes the resident size meaningless there, so the figures
// are only printed.

#include "PlatformNotes.h"
#include "app/MainUnit.h"
#include "ui/FlatButton.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPixmapCache>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <limits>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool ResidentSizeMeansLittle = true;
#else
constexpr bool ResidentSizeMeansLittle = false;
#endif

// Under the sanitizers a cycle costs some five times as much, and what they
// look for (a leak, a use after free) shows in any cycle: a fifth of the
// cycles there.
constexpr int Cycles = ResidentSizeMeansLittle ? 200 : 1000;
constexpr int WarmUpCycles = 100;
constexpr qint64 AllowedGrowthKb = 1024;

// The process's resident set, in kilobytes, as the kernel counts it.
qint64 residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

void click(QWidget *widget)
{
    QWidget *window = widget->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, widget->mapTo(window, widget->rect().center()));
}

template<class T>
T *child(QWidget *window, const char *name)
{
    return window->findChild<T *>(QLatin1StringView(name));
}

// Clicks OK on the message box that the click about to be made will open.
void answerNextBox(QWidget *context)
{
    QTimer::singleShot(0, context, [] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
            click(box->button(QMessageBox::Ok));
    });
}

// What each window does between opening and closing.
void work(QWidget *window)
{
    const QString name = window->objectName();
    if (name == QLatin1String("SimpleHiraModeFrm") || name == QLatin1String("SimpleKataModeFrm")) {
        click(child<QPushButton>(window, "Reset"));
        click(child<FlatButton>(window, "RxSpeedButton1"));
        if (name == QLatin1String("SimpleKataModeFrm"))
            answerNextBox(window);
        click(child<QPushButton>(window, "TakeHint"));
    } else if (name == QLatin1String("ClassicModeFrm")) {
        click(child<FlatButton>(window, "BGioca"));
    } else if (name == QLatin1String("SearchModeFrm")) {
        QTest::keyClicks(child<QLineEdit>(window, "Edit"), QStringLiteral("ka"));
    } else if (name == QLatin1String("WritingFrm")) {
        click(child<QPushButton>(window, "Trace"));
    } else if (name == QLatin1String("AboutBox")) {
        click(child<QPushButton>(window, "OKButton"));
        return;
    }
    window->close();
}

QtMessageHandler g_previousHandler = nullptr;

void dropPlatformNotes(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!isPlatformNote(message))
        g_previousHandler(type, context, message);
}

} // namespace

class TestOpenClose : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void everyWindowAThousandTimes();
};

void TestOpenClose::initTestCase()
{
    QApplication::setApplicationDisplayName(QStringLiteral("Torvelin"));
#if defined(__GLIBC__)
    // Left to itself, glibc's allocator raises its thresholds when it frees
    // a large block it had mapped on its own (a window's picture), and from
    // then on keeps about a megabyte more of the heap resident: a step that
    // comes at whichever cycle that block happens to be freed, before the
    // hundredth or after it.  With fixed thresholds the heap is never handed back and
    // every block of 32 kB or more gets a map of its own, returned whole when
    // freed, so the resident size rises only when more is live at once than
    // ever before.
    mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
    mallopt(M_MMAP_THRESHOLD, 32 * 1024);
#endif
    g_previousHandler = qInstallMessageHandler(dropPlatformNotes);
}

void TestOpenClose::everyWindowAThousandTimes()
{
    // Qt's style keeps the controls it has drawn in the pixmap cache under
    // keys that take in each window's own palette, so every new window adds
    // entries of its own until the cache reaches its bound (10 MB) and the
    // oldest go.  That bounded growth is Qt's; with the cache off, what the
    // figure measures is what the windows leave behind.
    QPixmapCache::setCacheLimit(0);

    TSimpleForm main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));

    // The five commands, and the three tables and the two Writing windows
    // chosen from the Tables menu.
    QList<std::function<void()>> commands;
    for (QAction *command : {main.Simphira(), main.Simpkata(), main.Advmode(), main.Searchmode(), main.About()})
        commands.append([command] { command->trigger(); });
    for (QAction *item : main.PopTavole()->actions()) {
        if (!item->isEnabled() || item->isSeparator())
            continue;
        commands.append([&main, item] {
            main.Tables()->trigger();
            QMenu *menu = main.PopTavole();
            QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {}, menu->actionGeometry(item).center());
        });
    }
    QCOMPARE(commands.size(), 10);

    // Counted, not listed: a list growing with every window would be the
    // very growth the test looks for.
    int launched = 0;
    int alive = 0;
    connect(&main, &TSimpleForm::windowLaunched, this, [&](QWidget *window) {
        ++launched;
        ++alive;
        connect(window, &QObject::destroyed, this, [&alive] { --alive; });
        // Once the modal run has begun.
        QTimer::singleShot(0, window, [window] { work(window); });
    });

    qint64 warmKb = 0;
    QElapsedTimer clock;
    clock.start();
    for (int cycle = 1; cycle <= Cycles; ++cycle) {
        for (const auto &command : std::as_const(commands))
            command();
        // The closed windows are deleted once control is back in this loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        if (cycle == WarmUpCycles)
            warmKb = residentKb();
    }
    const qint64 finalKb = residentKb();
    const qint64 growthKb = finalKb - warmKb;
    qInfo("%d cycles of %d windows in %.1f s; resident %lld kB after %d cycles, %lld kB after %d: "
          "%+lld kB over the last %d cycles",
          Cycles, int(commands.size()), clock.elapsed() / 1000.0, warmKb, WarmUpCycles, finalKb, Cycles,
          growthKb, Cycles - WarmUpCycles);

    // Every window came, and every one of them is gone.
    QCOMPARE(launched, Cycles * int(commands.size()));
    QCOMPARE(alive, 0);
    QCOMPARE(main.findChildren<QDialog *>().size(), 0);

    QVERIFY(warmKb > 0 && finalKb > 0);
    if (ResidentSizeMeansLittle)
        return;
    QVERIFY2(growthKb < AllowedGrowthKb,
             qPrintable(QStringLiteral("the resident memory grew by %1 kB").arg(growthKb)));
}

QTEST_MAIN(TestOpenClose)
#include "tst_openclose.moc"
