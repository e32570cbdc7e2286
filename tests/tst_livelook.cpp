// SPDX-License-Identifier: GPL-3.0-or-later
// A desktop that changes its colour scheme while the windows are open: the
// program runs under qt6ct, as on a desktop themed with it, and the test
// rewrites qt6ct's settings the way its configuration tool does.  Every open
// window must then look as one opened afresh under the new scheme.
#include "ProgramWindows.h"
#include "Qt6ctSchemes.h"
#include "modes/DrillReviewFrm.h"
#include "rules/Clock.h"
#include "rules/DrillState.h"
#include "rules/KanaRandom.h"
#include "ui/FlatButton.h"
#include "ui/Look.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

namespace {

QTemporaryDir *configHome()
{
    static QTemporaryDir dir;
    return &dir;
}

// qt6ct reads its settings again a few seconds after they change.
constexpr int Qt6ctDelayMs = 10000;

struct WindowCase
{
    const char *name;
    Window window;
    // The drill's review rather than the drill itself.
    bool review = false;
};

const WindowCase Windows[] = {
    {"main", Window::Main},
    {"About", Window::About},
    {"hiragana drill", Window::HiraganaDrill},
    {"katakana drill", Window::KatakanaDrill},
    {"Classic Mode", Window::ClassicMode},
    {"Search", Window::Search},
    {"hiragana table", Window::HiraganaTable},
    {"katakana table", Window::KatakanaTable},
    {"dakuon table", Window::DakuonTable},
    {"hiragana review", Window::HiraganaDrill, true},
    {"Progress", Window::Progress},
    {"Progress, nothing kept", Window::ProgressNotKept},
};

// A window as the test opens it, the drills with the same kana every time
// (the hiragana drill with a hint taken) and a clock that stands still, so
// that a window opened later looks like one opened before.  A review comes
// with a drill of its own, whose hint it shows.
class TestWindow
{
public:
    explicit TestWindow(const WindowCase &which)
    {
        static ManualClock clock;
        SimpleHiraModeState().setClock(clock);
        SimpleKataModeState().setClock(clock);
        KanaRandom::seed(7);
        m_opened = std::make_unique<OpenedWindow>(which.window);
        m_shown = m_opened->widget();
        if (which.window != Window::HiraganaDrill || !m_opened->exposed())
            return;
        m_opened->get<QPushButton>("Reset")->click();
        m_opened->get<QPushButton>("TakeHint")->click();
        if (!which.review)
            return;
        QTest::keyClick(m_opened->widget(), TDrillReviewFrm::Key.key());
        m_shown = m_opened->widget()->findChild<TDrillReviewFrm *>();
        m_exposed = m_shown && QTest::qWaitForWindowExposed(m_shown);
    }

    bool exposed() const { return m_opened->exposed() && m_exposed; }
    QWidget *widget() const { return m_shown; }
    template<class T>
    T *get(const char *name) const
    {
        return m_shown->findChild<T *>(QLatin1StringView(name));
    }

private:
    std::unique_ptr<OpenedWindow> m_opened;
    QPointer<QWidget> m_shown;
    bool m_exposed = true;
};

std::unique_ptr<TestWindow> openWindow(const WindowCase &which)
{
    return std::make_unique<TestWindow>(which);
}

// The window as drawn, with its spin boxes blotted out: the program colours
// nothing of them, and the style draws the arrow of a spin box at its bound
// a shade apart in a window that lived through the change of style qt6ct
// makes along with the scheme.
QImage grabbed(QWidget *window)
{
    QImage image = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QPainter painter(&image);
    for (const QAbstractSpinBox *box : window->findChildren<QAbstractSpinBox *>())
        painter.fillRect(QRect(box->mapTo(window, QPoint(0, 0)), box->size()), Qt::magenta);
    return image;
}

} // namespace

class TestLiveLook : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void everyOpenWindowFollowsTheScheme();

private:
    // Takes the keyboard away from every other window, so that an open and a
    // fresh window are both drawn as windows in the background.
    bool toTheFront(QWidget *desk);
    bool useScheme(const QString &scheme);
};

void TestLiveLook::initTestCase()
{
    QCOMPARE(qEnvironmentVariable("QT_QPA_PLATFORMTHEME"), QStringLiteral("qt6ct"));
    // qt6ct gives the palette to the program when the event loop first runs.
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::palette().color(QPalette::Window),
                              qt6ctScheme(QStringLiteral("simple")).color(QPalette::Window), Qt6ctDelayMs);
}

bool TestLiveLook::toTheFront(QWidget *desk)
{
    desk->activateWindow();
    return QTest::qWaitFor([desk] { return desk->isActiveWindow(); });
}

bool TestLiveLook::useScheme(const QString &scheme)
{
    const QPalette palette = qt6ctScheme(scheme);
    if (!writeQt6ctConfig(configHome()->path(), scheme))
        return false;
    const bool arrived = QTest::qWaitFor(
            [&palette] {
                const QPalette now = QApplication::palette();
                return now.color(QPalette::Window) == palette.color(QPalette::Window)
                        && now.color(QPalette::WindowText) == palette.color(QPalette::WindowText);
            },
            Qt6ctDelayMs);
    QCoreApplication::processEvents();
    return arrived;
}

// Light to dark, dark to another dark, and back both ways, with every window
// open throughout, and a drill that shows a hint's red mark and counts it.
void TestLiveLook::everyOpenWindowFollowsTheScheme()
{
    QWidget desk;
    desk.resize(100, 100);
    desk.show();
    QVERIFY(QTest::qWaitForWindowExposed(&desk));

    std::vector<std::unique_ptr<TestWindow>> open;
    for (const WindowCase &w : Windows) {
        open.push_back(openWindow(w));
        QVERIFY2(open.back()->exposed(), w.name);
    }
    QVERIFY(toTheFront(&desk));
    TestWindow &drill = *open[2];
    const auto marked = [&drill] {
        QList<FlatButton *> red;
        for (FlatButton *button : drill.widget()->findChildren<FlatButton *>()) {
            if (button->textColor() == Look::captions().mark)
                red.append(button);
        }
        return red;
    };
    const QList<FlatButton *> hinted = marked();
    QCOMPARE(hinted.size(), 1);

    for (const char *scheme : {"darker", "waves", "darker", "simple"}) {
        QVERIFY2(useScheme(QLatin1String(scheme)), scheme);
        for (size_t i = 0; i < open.size(); ++i) {
            const WindowCase &which = Windows[i];
            const QString where = QStringLiteral("%1 under %2").arg(QLatin1String(which.name), QLatin1String(scheme));
            QImage fresh;
            {
                const auto again = openWindow(which);
                QVERIFY2(again->exposed(), qPrintable(where));
                QVERIFY(toTheFront(&desk));
                // A drill's clock writes its first time at its first tick.
                if (const auto *clock = open[i]->get<QLabel>("TimeLabel"))
                    QTRY_COMPARE(again->get<QLabel>("TimeLabel")->text(), clock->text());
                fresh = grabbed(again->widget());
            }
            const QImage live = grabbed(open[i]->widget());
            if (live != fresh) {
                live.save(QDir::temp().filePath(QStringLiteral("livelook-live.png")));
                fresh.save(QDir::temp().filePath(QStringLiteral("livelook-fresh.png")));
            }
            QVERIFY2(live == fresh, qPrintable(where));
        }
        QCOMPARE(marked(), hinted);
    }
}

int main(int argc, char **argv)
{
    // The desktop: qt6ct with a light scheme, before the program starts.
    if (!configHome()->isValid() || !writeQt6ctConfig(configHome()->path(), QStringLiteral("simple")))
        return 1;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome()->path()));
    qputenv("QT_QPA_PLATFORMTHEME", "qt6ct");
    QApplication app(argc, argv);
    TestLiveLook test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_livelook.moc"
