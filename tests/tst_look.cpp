// SPDX-License-Identifier: GPL-3.0-or-later
// The light and the dark look over every window: legible captions in both,
// the switch while windows are open, and what the window system is told
// about the windows (owners, sizes).
#include "UnkeptProgress.h"
#include "app/AboutUnt.h"
#include "app/MainUnit.h"
#include "modes/ClassicModeUnt.h"
#include "modes/DrillAnswerPad.h"
#include "modes/DrillReviewFrm.h"
#include "modes/SearchModeUnt.h"
#include "modes/SimpleHiraModeUnt.h"
#include "modes/SimpleKataModeUnt.h"
#include "pictures/Colours.h"
#include "rules/DrillState.h"
#include "rules/KanaRandom.h"
#include "tables/TabShowUnt.h"
#include "ui/FilledGroupBox.h"
#include "ui/FlatButton.h"
#include "ui/Look.h"
#include "ui/ShadowLabel.h"
#include "ui/TitleRoom.h"
#include "speech/Voice.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <limits>
#include <memory>

namespace {

// qt6ct's "darker" scheme, which a dark desktop theme hands to Qt programs.
QPalette darkPalette()
{
    QPalette pal;
    const struct {
        QPalette::ColorRole role;
        QRgb colour;
    } roles[] = {
        {QPalette::WindowText, 0xffffff}, {QPalette::Button, 0x424245},   {QPalette::Light, 0x979797},
        {QPalette::Midlight, 0x5e5c5b},   {QPalette::Dark, 0x302f2e},     {QPalette::Mid, 0x4a4947},
        {QPalette::Text, 0xffffff},       {QPalette::BrightText, 0xffffff}, {QPalette::ButtonText, 0xffffff},
        {QPalette::Base, 0x3d3d3d},       {QPalette::Window, 0x222020},   {QPalette::Shadow, 0xe7e4e0},
        {QPalette::Highlight, 0x12608a},  {QPalette::HighlightedText, 0xf9f9f9},
    };
    for (const auto &r : roles)
        pal.setColor(r.role, QColor(r.colour));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        pal.setColor(QPalette::Disabled, role, QColor(0x808080));
    return pal;
}

QPalette lightPalette()
{
    return QApplication::style()->standardPalette();
}

// The new palette reaches the widgets through the event loop.
void useLook(Look::Kind kind)
{
    QApplication::setPalette(kind == Look::Kind::Light ? lightPalette() : darkPalette());
    QCoreApplication::processEvents();
}

using Opener = std::function<QWidget *(TSimpleForm *main)>;

// A drill over the main window, keeping nothing.
template<class Drill>
Drill *openDrill(TSimpleForm *main)
{
    return new Drill(Voice::program(), unkeptProgress(), {}, main);
}

// The review of a hiragana run with an entry in each of its sections, over its
// drill; the same run every time, so that two of them look alike.
QWidget *openReview(TSimpleForm *main)
{
    static ManualClock clock;
    SimpleHiraModeState().setClock(clock);
    KanaRandom::seed(7);
    auto *drill = openDrill<TSimpleHiraModeFrm>(main);
    drill->show();
    const auto click = [drill](const QString &name) { drill->findChild<QAbstractButton *>(name)->click(); };
    const auto answer = [&](int kana) { click(DrillAnswerPad::buttonName(kana)); };
    click(QStringLiteral("Reset"));
    const int shown = SimpleHiraModeState().TargetIdx();
    answer((shown + 1) % KanaCount);
    clock.advance(std::chrono::seconds(2));
    click(QStringLiteral("TakeHint"));
    answer(shown);
    QTest::keyClick(drill, TDrillReviewFrm::Key.key());
    return drill->findChild<TDrillReviewFrm *>();
}

struct WindowCase
{
    const char *name;
    Opener open;
};

const WindowCase Windows[] = {
    {"main", [](TSimpleForm *main) -> QWidget * { return main; }},
    {"hiragana drill", openDrill<TSimpleHiraModeFrm>},
    {"katakana drill", openDrill<TSimpleKataModeFrm>},
    {"Classic Mode", [](TSimpleForm *main) -> QWidget * { return new TClassicModeFrm(main); }},
    {"Search", [](TSimpleForm *main) -> QWidget * { return new TSearchModeFrm(main); }},
    {"hiragana table", [](TSimpleForm *main) -> QWidget * { return TTabShow::forPicture(main, u"HiraTab"); }},
    {"About", [](TSimpleForm *main) -> QWidget * { return new TAboutBox(main); }},
    {"drill review", openReview},
};

// A window of the table opened over a main window and shown; it goes with
// this, unless it is the main window itself.
struct ShownWindow
{
    ShownWindow(const WindowCase &which, TSimpleForm *main)
        : window(which.open(main))
    {
        if (window != main)
            owned.reset(window);
        window->show();
    }
    bool exposed() const { return QTest::qWaitForWindowExposed(window); }

    QWidget *window;
    std::unique_ptr<QWidget> owned;
};

// A caption and the colour its text is drawn in.
struct Caption
{
    QWidget *widget;
    QColor colour;
};

// Every text of a window that is drawn by the program rather than by the
// style: labels, flat buttons' captions and group box titles.
QList<Caption> captionsOf(QWidget *window)
{
    QList<Caption> captions;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(window))
            continue;
        const QPalette &pal = w->palette();
        if (auto *label = qobject_cast<ShadowLabel *>(w))
            captions.append({label, pal.color(QPalette::WindowText)});
        else if (auto *button = qobject_cast<FlatButton *>(w); button && !button->text().isEmpty())
            captions.append({button, pal.color(QPalette::Active, QPalette::ButtonText)});
        else if (auto *label = qobject_cast<QLabel *>(w); label && !label->text().isEmpty())
            captions.append({label, pal.color(QPalette::WindowText)});
        else if (auto *group = qobject_cast<FilledGroupBox *>(w))
            captions.append({group, pal.color(QPalette::WindowText)});
    }
    return captions;
}

// The area of a caption's text, in window coordinates: what of it its
// parents show, so that a caption scrolled out of view counts for nothing.
QRect textArea(QWidget *window, QWidget *caption)
{
    QRect area = caption->rect();
    if (auto *group = qobject_cast<FilledGroupBox *>(caption))
        area = QRect(8, 0, group->fontMetrics().horizontalAdvance(group->title()) + 2,
                     group->fontMetrics().height());
    area = QRect(caption->mapTo(window, area.topLeft()), area.size());
    for (QWidget *parent = caption->parentWidget(); parent && parent != window; parent = parent->parentWidget())
        area &= QRect(parent->mapTo(window, QPoint(0, 0)), parent->size());
    return area;
}

// The lowest contrast between a colour and any pixel of an area.
double lowestContrast(const QImage &behind, const QRect &area, const QColor &colour)
{
    double lowest = std::numeric_limits<double>::max();
    const QRect inside = area & behind.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            lowest = std::min(lowest, Colours::contrast(colour, behind.pixelColor(x, y)));
    }
    return lowest;
}

QImage grabbed(QWidget *window)
{
    return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestLook : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanupTestCase();
    void lookFollowsThePalette_data();
    void lookFollowsThePalette();
    void captionsStandOut_data();
    void captionsStandOut();
    void switchesWhileOpen_data();
    void switchesWhileOpen();
    void hintKeepsItsMarkAcrossASwitch();
    void lightMarkReadsOnTheWholeTile();
    void launchedWindowsBelongToTheMainWindow_data();
    void launchedWindowsBelongToTheMainWindow();
    void messageBoxesBelongToTheirWindow();
    void messageBoxTitleFits();
    void sizeableWindowsKeepTheirControls_data();
    void sizeableWindowsKeepTheirControls();

private:
    std::unique_ptr<TSimpleForm> m_main;
    // The lowest caption contrast met in each look, on the wallpaper and on
    // a fill of the caption's own (the counters, the About box's labels),
    // with where it was.
    double m_lowest[2][2] = {{99, 99}, {99, 99}};
    QString m_lowestWhere[2][2];
};

void TestLook::init()
{
    useLook(Look::Kind::Light);
}

void TestLook::cleanupTestCase()
{
    for (int dark = 0; dark < 2; ++dark) {
        for (int filled = 0; filled < 2; ++filled) {
            qInfo("lowest caption contrast, %s look, %s: %.2f (%s)", dark ? "dark" : "light",
                  filled ? "on its own fill" : "on the wallpaper", m_lowest[dark][filled],
                  qPrintable(m_lowestWhere[dark][filled]));
        }
    }
}

void TestLook::lookFollowsThePalette_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<bool>("dark");

    QTest::newRow("the style's own") << lightPalette() << false;
    QTest::newRow("qt6ct darker") << darkPalette() << true;
    QTest::newRow("white on black") << QPalette(Qt::white, Qt::black) << true;
    QPalette pale(Qt::darkBlue, QColor(0xF0, 0xE8, 0xD0));
    QTest::newRow("dark blue on cream") << pale << false;
}

void TestLook::lookFollowsThePalette()
{
    QFETCH(QPalette, palette);
    QFETCH(bool, dark);

    QCOMPARE(Look::of(palette), dark ? Look::Kind::Dark : Look::Kind::Light);
    QApplication::setPalette(palette);
    QCOMPARE(Look::current(), dark ? Look::Kind::Dark : Look::Kind::Light);
}

// The hint's red is a fixed colour, darkened for the pale tile, and a
// button may lie anywhere on the tile: it reads on every colour of it.  (The
// dark look's lighter red is measured where its buttons really lie, with
// the hint taken, in tst_contrast.)
void TestLook::lightMarkReadsOnTheWholeTile()
{
    useLook(Look::Kind::Light);
    const QImage tile = Look::wallpaper(Look::Kind::Light).convertToFormat(QImage::Format_RGB32);
    const double ratio = lowestContrast(tile, tile.rect(), Look::captions().mark);
    QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("contrast %1").arg(ratio)));
}

void TestLook::captionsStandOut_data()
{
    QTest::addColumn<int>("window");
    QTest::addColumn<bool>("dark");
    for (int w = 0; w < int(std::size(Windows)); ++w) {
        QTest::addRow("%s, light", Windows[w].name) << w << false;
        QTest::addRow("%s, dark", Windows[w].name) << w << true;
    }
}

// Every caption keeps a contrast of at least 4.5 : 1 against every pixel
// behind its text, in both looks; the pixels behind are the window drawn
// without its captions.
void TestLook::captionsStandOut()
{
    QFETCH(int, window);
    QFETCH(bool, dark);
    const Look::Kind kind = dark ? Look::Kind::Dark : Look::Kind::Light;
    useLook(kind);

    TSimpleForm main;
    const ShownWindow shown(Windows[window], &main);
    QVERIFY(shown.exposed());
    QWidget *opened = shown.window;

    const QList<Caption> captions = captionsOf(opened);
    QVERIFY(!captions.isEmpty() || qobject_cast<TTabShow *>(opened));
    for (const Caption &caption : captions)
        caption.widget->hide();
    const QImage behind = grabbed(opened);
    for (const Caption &caption : captions)
        caption.widget->show();

    for (const Caption &caption : captions) {
        // A label that fills its background is read against that fill.
        const bool filled = caption.widget->autoFillBackground();
        const double ratio = filled
                ? Colours::contrast(caption.colour, caption.widget->palette().color(caption.widget->backgroundRole()))
                : lowestContrast(behind, textArea(opened, caption.widget), caption.colour);
        const QString where = QStringLiteral("%1, %2").arg(QLatin1String(Windows[window].name),
                                                            caption.widget->objectName());
        QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1: contrast %2").arg(where).arg(ratio)));
        if (ratio < m_lowest[dark][filled]) {
            m_lowest[dark][filled] = ratio;
            m_lowestWhere[dark][filled] = where;
        }
    }
}

void TestLook::switchesWhileOpen_data()
{
    QTest::addColumn<int>("window");
    for (int w = 0; w < int(std::size(Windows)); ++w)
        QTest::addRow("%s", Windows[w].name) << w;
}

// An open window that sees the desktop turn dark looks as one opened dark,
// and back again as it did before.
void TestLook::switchesWhileOpen()
{
    QFETCH(int, window);
    const auto grabFresh = [window](Look::Kind kind) {
        useLook(kind);
        TSimpleForm main;
        const ShownWindow shown(Windows[window], &main);
        return shown.exposed() ? grabbed(shown.window) : QImage();
    };
    const QImage freshLight = grabFresh(Look::Kind::Light);
    const QImage freshDark = grabFresh(Look::Kind::Dark);
    QVERIFY(!freshLight.isNull() && !freshDark.isNull());
    // The table pictures stay as they are; everything else changes.
    const bool table = QLatin1String(Windows[window].name).endsWith(QLatin1String("table"));
    QCOMPARE(freshLight == freshDark, table);

    useLook(Look::Kind::Light);
    TSimpleForm main;
    const ShownWindow shown(Windows[window], &main);
    QVERIFY(shown.exposed());
    QWidget *opened = shown.window;

    useLook(Look::Kind::Dark);
    QVERIFY(grabbed(opened) == freshDark);
    useLook(Look::Kind::Light);
    QVERIFY(grabbed(opened) == freshLight);
}

// A hint's red stays on its button, in the red of the new look.
void TestLook::hintKeepsItsMarkAcrossASwitch()
{
    TSimpleForm main;
    TSimpleHiraModeFrm drill(Voice::program(), unkeptProgress(), {}, &main);
    drill.setAttribute(Qt::WA_DeleteOnClose, false);
    drill.show();
    QVERIFY(QTest::qWaitForWindowExposed(&drill));
    drill.findChild<QPushButton *>(QStringLiteral("Reset"))->click();
    drill.findChild<QPushButton *>(QStringLiteral("TakeHint"))->click();

    const auto marked = [&drill] {
        QList<FlatButton *> red;
        for (FlatButton *button : drill.findChildren<FlatButton *>()) {
            if (button->textColor() == Look::captions().mark)
                red.append(button);
        }
        return red;
    };
    const QList<FlatButton *> before = marked();
    QCOMPARE(before.size(), 1);
    useLook(Look::Kind::Dark);
    QCOMPARE(marked(), before);
    useLook(Look::Kind::Light);
    QCOMPARE(marked(), before);
    drill.findChild<QPushButton *>(QStringLiteral("Exit"))->click();
}

void TestLook::launchedWindowsBelongToTheMainWindow_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("minMax");

    QTest::newRow("Simple Hiragana") << "Simphira" << true;
    QTest::newRow("Simple Katakana") << "Simpkata" << true;
    QTest::newRow("Classic Mode") << "Advmode" << true;
    QTest::newRow("Search") << "Searchmode" << true;
    QTest::newRow("Hiragana table") << "Hiragana1" << true;
    QTest::newRow("About") << "About" << false;
}

// Every window the main window opens is owned by it before it is shown, so
// the window system keeps it above the main window it blocks.
void TestLook::launchedWindowsBelongToTheMainWindow()
{
    QFETCH(QString, command);
    QFETCH(bool, minMax);

    TSimpleForm main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    QPointer<QWidget> launched;
    QWindow *owner = nullptr;
    Qt::WindowFlags flags;
    connect(&main, &TSimpleForm::windowLaunched, this, [&](QWidget *window) {
        launched = window;
        QTimer::singleShot(0, window, [&, window] {
            owner = window->windowHandle() ? window->windowHandle()->transientParent() : nullptr;
            flags = window->windowFlags();
            window->close();
        });
    });
    main.PopTavole(); // the tables' items come with their menu
    QAction *action = main.findChild<QAction *>(command);
    QVERIFY(action);
    action->trigger();
    QTRY_VERIFY(launched.isNull());
    QCOMPARE(owner, main.windowHandle());
    QCOMPARE(flags.testFlag(Qt::WindowMinimizeButtonHint), minMax);
    QCOMPARE(flags.testFlag(Qt::WindowMaximizeButtonHint), minMax);
}

// The katakana drill's "si" box belongs to the drill, a table's error box
// to the main window.
void TestLook::messageBoxesBelongToTheirWindow()
{
    TSimpleForm main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    auto *drill = openDrill<TSimpleKataModeFrm>(&main);
    drill->show();
    QVERIFY(QTest::qWaitForWindowExposed(drill));

    QWindow *owner = nullptr;
    QTimer::singleShot(0, drill, [&owner] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        owner = box->windowHandle()->transientParent();
        box->accept();
    });
    drill->findChild<QPushButton *>(QStringLiteral("Reset"))->click();
    drill->findChild<QPushButton *>(QStringLiteral("TakeHint"))->click();
    QCOMPARE(owner, drill->windowHandle());
    drill->close();

    owner = nullptr;
    QTimer::singleShot(0, &main, [&owner] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        owner = box->windowHandle()->transientParent();
        box->accept();
    });
    QVERIFY(!TTabShow::forPicture(&main, u"HiraTab", [](QStringView) { return std::optional<QImage>(); }));
    QCOMPARE(owner, main.windowHandle());
}

// The "si" box is far narrower than its title.  The title must fit beside a
// decoration's icon and three buttons (about a hundred pixels), whoever
// draws the title bar: openbox, icewm and xfwm4 cut it as well as a
// client-side decoration does.
void TestLook::messageBoxTitleFits()
{
    const QString title = QStringLiteral("Torvelin");
    QMessageBox plain(QMessageBox::NoIcon, title, QStringLiteral("si"), QMessageBox::Ok);
    plain.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plain));

    QMessageBox box(QMessageBox::NoIcon, title, QStringLiteral("si"), QMessageBox::Ok);
    makeRoomForTitle(box);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));

    QFont bold = box.font();
    bold.setBold(true);
    const int titleWidth = QFontMetrics(bold).horizontalAdvance(title);
    QVERIFY2(plain.width() < titleWidth + 100, "the plain box is no longer too narrow: the test shows nothing");
    QVERIFY2(box.width() >= titleWidth + 140, qPrintable(QString::number(box.width())));
}

void TestLook::sizeableWindowsKeepTheirControls_data()
{
    QTest::addColumn<int>("window");
    for (int w = 1; w <= 4; ++w)
        QTest::addRow("%s", Windows[w].name) << w;
}

// The sizeable windows cannot be made smaller than their laid-out size, so
// no control is ever cut; they still grow.
void TestLook::sizeableWindowsKeepTheirControls()
{
    QFETCH(int, window);
    TSimpleForm main;
    std::unique_ptr<QWidget> opened(Windows[window].open(&main));
    const QSize laidOut = opened->size();
    opened->show();
    QVERIFY(QTest::qWaitForWindowExposed(opened.get()));
    QCOMPARE(opened->minimumSize(), laidOut);

    opened->resize(laidOut / 2);
    QCOMPARE(opened->size(), laidOut);
    const QRect client = opened->rect();
    for (QWidget *child : opened->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child->isVisible())
            QVERIFY2(client.contains(child->geometry()), qPrintable(child->objectName()));
    }
    opened->resize(laidOut + QSize(100, 80));
    QTRY_COMPARE(opened->size(), laidOut + QSize(100, 80));
}

QTEST_MAIN(TestLook)
#include "tst_look.moc"
