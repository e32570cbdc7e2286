// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AboutUnt.h"
#include "app/MainUnit.h"
#include "modes/SearchModeUnt.h"
#include "modes/SimpleDrillFrm.h"
#include "progress/ProgressFrm.h"
#include "ui/FlatButton.h"
#include "ui/ImageControl.h"
#include "ui/ShadowLabel.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

using Command = QAction *(TSimpleForm::*)() const;
Q_DECLARE_METATYPE(Command)

namespace {

// What a user may change in a window: an unticked row, a typed romaji, another
// play time, and a mark no window sets itself.
void leaveMark(QWidget *window)
{
    window->setProperty("testMark", true);
    if (auto *rowBox = window->findChild<QCheckBox *>(QStringLiteral("CB3")))
        rowBox->setChecked(false);
    if (auto *playTime = window->findChild<QSpinBox *>(QStringLiteral("QTime")))
        playTime->setValue(9);
    if (auto *search = qobject_cast<TSearchModeFrm *>(window))
        QTest::keyClicks(search->Edit(), QStringLiteral("ka"));
}

// Whatever of leaveMark() a window shows: nothing, in a fresh window.
QString staleState(const QWidget *window)
{
    QStringList stale;
    if (window->property("testMark").isValid())
        stale << QStringLiteral("the mark");
    for (const QCheckBox *box : window->findChildren<QCheckBox *>()) {
        if (box->objectName().startsWith(u"CB") && !box->isChecked())
            stale << box->objectName() + QStringLiteral(" unticked");
    }
    if (const auto *playTime = window->findChild<QSpinBox *>(QStringLiteral("QTime")); playTime && playTime->value() != 1)
        stale << QStringLiteral("play time %1").arg(playTime->value());
    if (const auto *search = qobject_cast<const TSearchModeFrm *>(window)) {
        if (!search->Edit()->text().isEmpty() || search->KataImg()->accessibleName() != u"no katakana")
            stale << QStringLiteral("the search for \"%1\"").arg(search->Edit()->text());
    }
    return stale.join(u", ");
}

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void windowLayout();
    void actions_data();
    void actions();
    void labels_data();
    void labels();
    void launchesFreshWindows_data();
    void launchesFreshWindows();
    void aboutBox();
    void exitClosesTheMainWindow();
    void noRaisedEdgeLeftByAModalWindow();
    void drillOfTheMissesOpensOverTheDrill();
    void progressOpensOverTheDrillAndDrillsItsPick();
};

void TestMainWindow::windowLayout()
{
    TSimpleForm form;
    QCOMPARE(form.objectName(), QStringLiteral("SimpleForm"));
    QCOMPARE(form.windowTitle(), QStringLiteral("Torvelin"));
    QCOMPARE(form.size(), QSize(303, 232));
    // Never smaller than laid out, but it may be maximised.
    QCOMPARE(form.minimumSize(), QSize(303, 232));
    QVERIFY(form.maximumSize().width() > 303 && form.maximumSize().height() > 232);
    QVERIFY(form.windowFlags() & Qt::WindowMaximizeButtonHint);
    QCOMPARE(form.pos(), QPoint(212, 135));
    QCOMPARE(form.WallPaper().size(), QSize(300, 300));
    // Only the picture buttons take the keyboard focus, and a click gives
    // them none.
    const auto children = form.findChildren<QWidget *>();
    for (QWidget *child : children) {
        if (child->isWindow())
            continue;
        QCOMPARE(child->focusPolicy(), qobject_cast<FlatButton *>(child) ? Qt::TabFocus : Qt::NoFocus);
    }
}

void TestMainWindow::actions_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<QString>("actionName");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("buttonName");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QSize>("glyph");

    QTest::newRow("Simple Hiragana") << &TSimpleForm::Simphira << "Simphira" << "Simple Hiragana"
                                     << "BSimphira" << QRect(24, 40, 121, 49) << QSize(87, 22);
    QTest::newRow("Simple Katakana") << &TSimpleForm::Simpkata << "Simpkata" << "Simple Katakana"
                                     << "BSimpkara" << QRect(24, 96, 121, 49) << QSize(86, 22);
    QTest::newRow("Classic Mode") << &TSimpleForm::Advmode << "Advmode" << "Classic Mode"
                                  << "BAdvmode" << QRect(24, 176, 121, 25) << QSize(16, 16);
    QTest::newRow("About") << &TSimpleForm::About << "About" << "About"
                           << "BAbout" << QRect(200, 160, 89, 25) << QSize(16, 16);
    QTest::newRow("Exit") << &TSimpleForm::Exit << "Exit" << "Exit"
                          << "BExit" << QRect(200, 192, 89, 25) << QSize(16, 16);
    QTest::newRow("Tables") << &TSimpleForm::Tables << "Tables" << "Tables"
                            << "BTables" << QRect(200, 64, 89, 25) << QSize(16, 16);
    QTest::newRow("Search") << &TSimpleForm::Searchmode << "Searchmode" << "Search"
                            << "BSearch" << QRect(200, 32, 89, 25) << QSize(16, 16);
}

void TestMainWindow::actions()
{
    QFETCH(Command, command);
    QFETCH(QString, actionName);
    QFETCH(QString, caption);
    QFETCH(QString, buttonName);
    QFETCH(QRect, geometry);
    QFETCH(QSize, glyph);

    TSimpleForm form;
    QAction *action = (form.*command)();
    QCOMPARE(action->objectName(), actionName);
    QCOMPARE(action->text(), caption);
    QVERIFY(action->isEnabled());
    QVERIFY(action->shortcut().isEmpty());

    auto *button = form.findChild<FlatButton *>(buttonName);
    QVERIFY(button);
    QCOMPARE(button->defaultAction(), action);
    QCOMPARE(button->text(), caption);
    QCOMPARE(button->geometry(), geometry);
    QVERIFY(button->font().bold());
    QCOMPARE(button->glyph().deviceIndependentSize().toSize(), glyph);

    // The button takes its caption from the action, also when it changes.
    action->setText(QStringLiteral("Renamed"));
    QCOMPARE(button->text(), QStringLiteral("Renamed"));
}

void TestMainWindow::labels_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("keepsRightEdge");

    QTest::newRow("Read Mode") << "RxLabel1" << "Read Mode" << QRect(208, 8, 68, 13) << true << false;
    QTest::newRow("Learn Mode") << "RxLabel2" << "Learn Mode" << QRect(46, 8, 70, 13) << true << false;
    QTest::newRow("Basic") << "RxLabel3" << "Basic" << QRect(115, 146, 28, 13) << false << true;
    QTest::newRow("Advanced") << "RxLabel4" << "Advanced" << QRect(99, 202, 51, 13) << false << true;
}

void TestMainWindow::labels()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QRect, geometry);
    QFETCH(bool, bold);
    QFETCH(bool, keepsRightEdge);

    TSimpleForm form;
    auto *label = form.findChild<ShadowLabel *>(name);
    QVERIFY(label);
    QCOMPARE(label->text(), text);
    QCOMPARE(label->y(), geometry.y());
    // Grown labels keep the corner they are anchored at, so the subgroup
    // names never run over their frame's edge.
    if (keepsRightEdge)
        QCOMPARE(label->geometry().right(), geometry.right());
    else
        QCOMPARE(label->x(), geometry.x());
    // At least its laid-out size, and wide enough for its text in whatever
    // sans-serif the desktop substitutes.
    QVERIFY(label->width() >= geometry.width() && label->height() >= geometry.height());
    QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(text));
    QCOMPARE(label->font().bold(), bold);
    QVERIFY(label->hasShadow());
}

void TestMainWindow::launchesFreshWindows_data()
{
    QTest::addColumn<QString>("command"); // an action of the window or of its Tables menu
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("objectName");

    QTest::newRow("Simple Hiragana") << "Simphira" << "TSimpleHiraModeFrm" << "SimpleHiraModeFrm";
    QTest::newRow("Simple Katakana") << "Simpkata" << "TSimpleKataModeFrm" << "SimpleKataModeFrm";
    QTest::newRow("Classic Mode") << "Advmode" << "TClassicModeFrm" << "ClassicModeFrm";
    QTest::newRow("Search") << "Searchmode" << "TSearchModeFrm" << "SearchModeFrm";
    QTest::newRow("About") << "About" << "TAboutBox" << "AboutBox";
    QTest::newRow("Hiragana table") << "Hiragana1" << "TTabShow" << "TabShow";
    QTest::newRow("Dakuon table") << "Andakuon1" << "TTabShow" << "TabShow";
}

// Each command makes a new window, shows it modally over the main window and
// destroys it when it closes; a second one starts from its layout's defaults,
// whatever was done in the first.
void TestMainWindow::launchesFreshWindows()
{
    QFETCH(QString, command);
    QFETCH(QString, className);
    QFETCH(QString, objectName);

    TSimpleForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.PopTavole(); // the tables' items come with their menu
    auto *action = form.findChild<QAction *>(command);
    QVERIFY(action);

    struct Launch
    {
        QPointer<QWidget> window;
        QString className;
        QString objectName;
        bool visibleAndModal = false;
        QString stale; // what the window kept of an earlier one
    };
    QList<Launch> launches;
    connect(&form, &TSimpleForm::windowLaunched, &form, [&launches](QWidget *window) {
        launches.append({window, QString::fromLatin1(window->metaObject()->className()), window->objectName(), false, {}});
        // Once the window runs modally: look at it, leave a mark in it, and
        // close it.
        QMetaObject::invokeMethod(
                window,
                [&launches, window] {
                    Launch &launch = launches.last();
                    launch.visibleAndModal = window->isVisible() && window->isModal()
                            && QApplication::activeModalWidget() == window;
                    launch.stale = staleState(window);
                    leaveMark(window);
                    window->close();
                },
                Qt::QueuedConnection);
    });

    for (int round = 0; round < 2; ++round) {
        action->trigger();
        QCOMPARE(launches.size(), round + 1);
        const Launch &launch = launches.last();
        QCOMPARE(launch.className, className);
        QCOMPARE(launch.objectName, objectName);
        QVERIFY(launch.visibleAndModal);
        QCOMPARE(launch.stale, QString());
        QVERIFY2(launch.window.isNull(), "the closed window is still alive once the command has returned");
        QVERIFY(form.isVisible());
    }
}

void TestMainWindow::aboutBox()
{
    TSimpleForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    QPointer<QWidget> box;
    bool escapeKeptItOpen = false;
    QRect geometry;
    QSize clientSize;
    connect(&form, &TSimpleForm::windowLaunched, &form, [&](QWidget *window) {
        box = window;
        QTimer::singleShot(0, window, [&, window] {
            geometry = window->frameGeometry();
            clientSize = window->size();
            QTest::keyClick(window, Qt::Key_Escape);
            escapeKeptItOpen = window->isVisible();
            QTest::keyClick(window->focusWidget() ? window->focusWidget() : window, Qt::Key_Return);
        });
    });
    form.About()->trigger();
    QVERIFY(escapeKeptItOpen);
    QVERIFY(box.isNull());

    QCOMPARE(clientSize, QSize(378, 208));
    const QRect screen = form.screen()->geometry();
    QCOMPARE(geometry.topLeft(), QPoint((screen.width() - geometry.width()) / 2,
                                        (screen.height() - geometry.height()) / 2));

    TAboutBox about;
    QCOMPARE(about.windowTitle(), QStringLiteral("About"));
    const QStringList texts{about.findChild<QLabel *>("ProductName")->text(),
                            about.findChild<QLabel *>("Version")->text()};
    QCOMPARE(texts, QStringList({"Torvelin", "Version 2.3"}));
    // Every caption fits its label, whatever sans-serif stands in.
    for (const QLabel *label : about.findChildren<QLabel *>()) {
        for (const QString &line : label->text().split(QLatin1Char('\n')))
            QVERIFY2(label->width() >= label->fontMetrics().horizontalAdvance(line), qPrintable(line));
    }
    auto *ok = about.findChild<QPushButton *>(QStringLiteral("OKButton"));
    QVERIFY(ok && ok->isDefault());
    QCOMPARE(ok->geometry(), QRect(151, 176, 75, 25));
}

void TestMainWindow::exitClosesTheMainWindow()
{
    TSimpleForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.Exit()->trigger();
    QVERIFY(!form.isVisible());
}

// The pointer that clicked a button is over the window the click opened, and
// a window blocked by a modal one hears of no Leave: the button must not stand
// raised once that window has gone.
void TestMainWindow::noRaisedEdgeLeftByAModalWindow()
{
    TSimpleForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto *button = form.findChild<FlatButton *>(QStringLiteral("BSearch"));
    QVERIFY(button);
    const QImage plain = button->grab().toImage();

    const QPointF inside(5, 5);
    QEnterEvent enter(inside, inside, button->mapToGlobal(inside));
    QApplication::sendEvent(button, &enter);
    QVERIFY(button->grab().toImage() != plain); // the mouse raised it

    connect(&form, &TSimpleForm::windowLaunched, &form, [](QWidget *window) {
        QTimer::singleShot(0, window, &QWidget::close);
    });
    QTest::mouseClick(button, Qt::LeftButton, {}, inside.toPoint());
    QCOMPARE(button->grab().toImage(), plain);
}

// A drill asks for a drill of the kana its run missed (its review's "Drill
// These"); the shell opens one over it, of those kana alone, titled by what
// it drills, and the drill under it stays open.
void TestMainWindow::drillOfTheMissesOpensOverTheDrill()
{
    TSimpleForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QStringList launched;
    QList<QStringList> enabled;
    connect(&form, &TSimpleForm::windowLaunched, &form, [&](QWidget *window) {
        launched.append(window->windowTitle());
        QMetaObject::invokeMethod(
                window,
                [&, window] {
                    auto *drill = qobject_cast<TSimpleDrillFrm *>(window);
                    if (launched.size() == 1) {
                        Q_EMIT drill->drillRequested(DrillScript::Katakana, {0, 12}, QStringLiteral("two"));
                    } else {
                        QStringList on;
                        for (const FlatButton *button : window->findChildren<FlatButton *>()) {
                            if (button->isEnabled())
                                on.append(button->text());
                        }
                        enabled.append(on);
                        launched.append(window->parentWidget()->objectName());
                    }
                    window->close();
                },
                Qt::QueuedConnection);
    });
    form.Simphira()->trigger();
    QCOMPARE(launched, QStringList({"SimpleHiraModeFrm", "Katakana: two", "SimpleHiraModeFrm"}));
    std::sort(enabled.first().begin(), enabled.first().end());
    QCOMPARE(enabled, QList<QStringList>{QStringList({"a", "su"})});
}

// A drill's F9 opens the Progress window over the drill; the kana the
// Progress window picks open in a drill over it.
void TestMainWindow::progressOpensOverTheDrillAndDrillsItsPick()
{
    TSimpleForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QStringList launched;
    connect(&form, &TSimpleForm::windowLaunched, &form, [&](QWidget *window) {
        launched.append(window->objectName() + QLatin1String(" over ") + window->parentWidget()->objectName());
        QMetaObject::invokeMethod(
                window,
                [&, window] {
                    if (auto *drill = qobject_cast<TSimpleDrillFrm *>(window); drill && launched.size() == 1)
                        QTest::keyClick(drill, Qt::Key_F9);
                    else if (auto *progress = qobject_cast<TProgressFrm *>(window))
                        Q_EMIT progress->drillRequested(DrillScript::Katakana, {0, 12}, QStringLiteral("two"));
                    window->close();
                },
                Qt::QueuedConnection);
    });
    form.Simphira()->trigger();
    QCOMPARE(launched, QStringList({"SimpleHiraModeFrm over SimpleForm", "ProgressFrm over SimpleHiraModeFrm",
                                    "SimpleKataModeFrm over ProgressFrm"}));
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
