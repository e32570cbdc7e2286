// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MainUnit.h"
#include "pictures/NamedBitmaps.h"
#include "tables/TabShowUnt.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

namespace {

// A table window as it was while it was shown.
struct Opened
{
    QPointer<TTabShow> window;
    bool visible = false;
    bool modal = false;
    QString title;
    QString accessibleName;
    QSize clientSize;
    QSize minimumSize;
    QSize maximumSize;
    QPoint position; // of the outer frame
    QSize wallPaperSize;
    QRect screen;
    QMargins frame; // the window system's frame around the window
};

// Where the centring puts the outer frame of a window of the given client
// size: it is the frame, not the client area, that is centred.
QPoint centred(QSize size, QRect screen, QMargins frame)
{
    const QSize outer = size.grownBy(frame);
    return screen.topLeft() + QPoint(qMax(0, (screen.width() - outer.width()) / 2),
                                     qMax(0, (screen.height() - outer.height()) / 2));
}

// A picture with four differently coloured quarters, so a copy of it shows
// where it starts.
QImage quarters(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    const int w = size.width() / 2;
    const int h = size.height() / 2;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, x < w ? (y < h ? qRgb(200, 0, 0) : qRgb(0, 200, 0))
                                       : (y < h ? qRgb(0, 0, 200) : qRgb(200, 200, 0)));
    }
    return image;
}

// Answers every message box that comes up, noting what it said and how many
// table windows were around at that moment.
class MessageBoxCatcher : public QObject
{
public:
    struct Box
    {
        QString title;
        QString text;
        QMessageBox::Icon icon;
        qsizetype tableWindows;
    };

    explicit MessageBoxCatcher(QWidget *owner)
        : m_owner(owner)
    {
        connect(&m_poll, &QTimer::timeout, this, &MessageBoxCatcher::look);
        m_poll.start(10);
    }

    QList<Box> boxes;

private:
    void look()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        boxes.append({box->windowTitle(), box->text(), box->icon(),
                      m_owner->findChildren<TTabShow *>().size()});
        box->accept();
    }

    QWidget *m_owner;
    QTimer m_poll;
};

} // namespace

class TestTables : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void menuItems();
    void menuOpensBelowTheTablesButton_data();
    void menuOpensBelowTheTablesButton();
    void dismissingOpensNothing_data();
    void dismissingOpensNothing();

    void tableWindows_data();
    void tableWindows();
    void clientSizeIsThePictureSize_data();
    void clientSizeIsThePictureSize();
    void eachChoiceIsAFreshWindow();
    void maximisingTilesThePicture();
    void failedPictureLeavesNoWindow_data();
    void failedPictureLeavesNoWindow();

private:
    QAction *item(const char *name) const;
    // Runs the menu item; each table window it shows is noted in m_opened
    // and closed right after.
    void choose(const char *itemName);

    std::unique_ptr<TSimpleForm> m_main;
    // A test that brings up a message box it does not expect fails instead
    // of waiting for someone to answer it.
    std::unique_ptr<MessageBoxCatcher> m_boxes;
    QList<Opened> m_opened;
    // Done to each table window while it is shown, before it is closed.
    std::function<void(TTabShow *)> m_whileShown;
    // The main window's table pictures; none: the compiled-in ones.
    TTabShow::PictureLoader m_pictures;
};

void TestTables::init()
{
    m_pictures = nullptr;
    m_main = std::make_unique<TSimpleForm>(TSimpleForm::World{.pictures = [this](QStringView name) {
        return m_pictures ? m_pictures(name) : loadNamedBitmap(name);
    }});
    m_main->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
    m_boxes = std::make_unique<MessageBoxCatcher>(m_main.get());
    m_opened.clear();
    m_whileShown = nullptr;

    connect(m_main.get(), &TSimpleForm::windowLaunched, this, [this](QWidget *launched) {
        auto *window = qobject_cast<TTabShow *>(launched);
        QVERIFY(window);
        // Queued, so it runs inside the modal run, with the window shown.
        QMetaObject::invokeMethod(window, [this, window] {
            Opened opened;
            opened.window = window;
            opened.visible = window->isVisible();
            opened.modal = window->isModal();
            opened.title = window->windowTitle();
            opened.accessibleName = window->accessibleName();
            opened.clientSize = window->size();
            opened.minimumSize = window->minimumSize();
            opened.maximumSize = window->maximumSize();
            opened.position = window->pos();
            opened.wallPaperSize = window->WallPaper().size();
            opened.screen = window->screen()->geometry();
            const QRect frame = window->frameGeometry();
            const QRect client = window->geometry();
            opened.frame = QMargins(client.left() - frame.left(), client.top() - frame.top(),
                                    frame.right() - client.right(), frame.bottom() - client.bottom());
            m_opened.append(opened);
            if (m_whileShown)
                m_whileShown(window);
            window->close();
        }, Qt::QueuedConnection);
    });
}

void TestTables::cleanup()
{
    m_main.reset();
    const qsizetype boxes = m_boxes->boxes.size();
    m_boxes.reset();
    QCOMPARE(boxes, 0);
}

QAction *TestTables::item(const char *name) const
{
    return m_main->PopTavole()->findChild<QAction *>(QLatin1StringView(name));
}

void TestTables::choose(const char *itemName)
{
    QAction *action = item(itemName);
    QVERIFY(action);
    action->trigger();
}

void TestTables::menuItems()
{
    QCOMPARE(m_main->PopTavole()->objectName(), QStringLiteral("PopTavole"));
    QStringList names;
    QStringList captions;
    QList<bool> enabled;
    for (const QAction *action : m_main->PopTavole()->actions()) {
        names.append(action->objectName());
        captions.append(action->text());
        enabled.append(action->isEnabled());
    }
    // The tables, then below a separator the Writing window.
    QCOMPARE(names, (QStringList{"Hiragana1", "Katakana1", "Andakuon1", "Handakuon1", "", "WriteHiragana",
                                 "WriteKatakana"}));
    QCOMPARE(captions, (QStringList{"Hiragana", "Katakana", "Dakuon", "Handakuon", "", "Write Hiragana",
                                    "Write Katakana"}));
    QCOMPARE(enabled, (QList<bool>{true, true, true, false, true, true, true}));
    QVERIFY(m_main->PopTavole()->actions().at(4)->isSeparator());
}

void TestTables::menuOpensBelowTheTablesButton_data()
{
    QTest::addColumn<QPoint>("windowAt"); // the main window's outer corner; none: where it opens

    QTest::newRow("where the main window opens") << QPoint();
    QTest::newRow("moved right and down") << QPoint(242, 155);
    QTest::newRow("near the top-left of the screen") << QPoint(40, 60);
}

// The Tables button stands at 200, 64 in the client area and is 25 high: the
// menu opens at its lower-left corner, (200, 89) in client terms, below the
// button rather than over it, wherever the main window is.
void TestTables::menuOpensBelowTheTablesButton()
{
    QFETCH(QPoint, windowAt);

    if (windowAt.isNull()) {
        QCOMPARE(m_main->pos(), QPoint(212, 135));
    } else {
        m_main->move(windowAt);
        QTRY_COMPARE(m_main->pos(), windowAt);
    }
    const QPoint corner = m_main->mapToGlobal(QPoint(200, 89));
    QCOMPARE(m_main->tablesMenuPosition(), corner);

    QMenu *menu = m_main->PopTavole();
    m_main->Tables()->trigger();
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(menu->pos(), corner);
    menu->hide();
}

void TestTables::dismissingOpensNothing_data()
{
    QTest::addColumn<QString>("how");

    QTest::newRow("Escape") << "escape";
    QTest::newRow("menu closed") << "close";
    QTest::newRow("greyed Handakuon clicked") << "handakuon";
    QTest::newRow("greyed Handakuon triggered") << "trigger handakuon";
}

void TestTables::dismissingOpensNothing()
{
    QFETCH(QString, how);

    QMenu *menu = m_main->PopTavole();
    m_main->Tables()->trigger();
    QTRY_VERIFY(menu->isVisible());
    QAction *handakuon = item("Handakuon1");
    if (how == u"escape") {
        QTest::keyClick(menu, Qt::Key_Escape);
    } else if (how == u"close") {
        menu->close();
    } else {
        // A greyed item does nothing, the menu included: it stays open
        // until the user leaves it.
        if (how == u"handakuon")
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(handakuon).center());
        else
            handakuon->trigger();
        menu->hide();
    }
    QTRY_VERIFY(!menu->isVisible());
    QCoreApplication::processEvents();

    QVERIFY(m_opened.isEmpty());
    QVERIFY(m_main->findChildren<TTabShow *>().isEmpty());
    QVERIFY(m_main->isEnabled());
}

void TestTables::tableWindows_data()
{
    QTest::addColumn<QByteArray>("itemName");
    QTest::addColumn<QSize>("clientSize");
    QTest::addColumn<QString>("accessibleName");

    QTest::newRow("Hiragana") << QByteArray("Hiragana1") << QSize(443, 292) << "Hiragana table";
    QTest::newRow("Katakana") << QByteArray("Katakana1") << QSize(443, 291) << "Katakana table";
    QTest::newRow("Dakuon") << QByteArray("Andakuon1") << QSize(343, 220) << "Dakuon table";
}

void TestTables::tableWindows()
{
    QFETCH(QByteArray, itemName);
    QFETCH(QSize, clientSize);
    QFETCH(QString, accessibleName);

    choose(itemName.constData());
    QCOMPARE(m_opened.size(), 1);
    const Opened &opened = m_opened.first();
    QVERIFY(opened.visible);
    QVERIFY(opened.modal);
    QCOMPARE(opened.title, QStringLiteral("Visualizzazione Tabelle"));
    QCOMPARE(opened.accessibleName, accessibleName);
    // The client area is the picture, whatever frame the desktop draws; it
    // never gets smaller, but the window may be maximised.
    QCOMPARE(opened.clientSize, clientSize);
    QCOMPARE(opened.wallPaperSize, clientSize);
    QCOMPARE(opened.minimumSize, clientSize);
    QVERIFY(opened.maximumSize.width() > clientSize.width() && opened.maximumSize.height() > clientSize.height());
    QCOMPARE(opened.position, centred(clientSize, opened.screen, opened.frame));
    // Closing it freed it.
    QTRY_VERIFY(opened.window.isNull());
    QVERIFY(m_main->isEnabled());
}

void TestTables::clientSizeIsThePictureSize_data()
{
    QTest::addColumn<QSize>("pictureSize");

    QTest::newRow("tall") << QSize(120, 400);
    QTest::newRow("wide") << QSize(700, 90);
    QTest::newRow("one pixel") << QSize(1, 1);
    QTest::newRow("larger than the screen") << QSize(3000, 2500);
}

void TestTables::clientSizeIsThePictureSize()
{
    QFETCH(QSize, pictureSize);

    const QImage picture = quarters(pictureSize);
    QStringList asked;
    m_pictures = [&](QStringView name) -> std::optional<QImage> {
        asked.append(name.toString());
        return picture;
    };

    choose("Katakana1");
    QCOMPARE(asked, QStringList{"KataTab"});
    QCOMPARE(m_opened.size(), 1);
    const Opened &opened = m_opened.first();
    QCOMPARE(opened.clientSize, pictureSize);
    QCOMPARE(opened.wallPaperSize, pictureSize);
    // Centred, but never above or left of the screen.
    QCOMPARE(opened.position, centred(pictureSize, opened.screen, opened.frame));
    QVERIFY(opened.position.x() >= opened.screen.left());
    QVERIFY(opened.position.y() >= opened.screen.top());

    // Once the window is gone, nothing but our own copy holds the picture.
    QTRY_VERIFY(opened.window.isNull());
    QVERIFY(picture.isDetached());
}

void TestTables::eachChoiceIsAFreshWindow()
{
    choose("Hiragana1");
    choose("Hiragana1");
    choose("Andakuon1");
    choose("Hiragana1");
    QCOMPARE(m_opened.size(), 4);
    // Each window was gone before the next was made, and each was sized and
    // centred anew.
    const QList<QSize> sizes{{443, 292}, {443, 292}, {343, 220}, {443, 292}};
    for (int k = 0; k < m_opened.size(); ++k) {
        QTRY_VERIFY(m_opened.at(k).window.isNull());
        QCOMPARE(m_opened.at(k).clientSize, sizes.at(k));
        QCOMPARE(m_opened.at(k).position, centred(sizes.at(k), m_opened.at(k).screen, m_opened.at(k).frame));
    }
    QVERIFY(m_main->findChildren<TTabShow *>().isEmpty());
}

void TestTables::maximisingTilesThePicture()
{
    const QSize size(90, 70);
    const QImage picture = quarters(size);
    m_pictures = [&](QStringView) -> std::optional<QImage> { return picture; };

    QImage seen;
    m_whileShown = [&](TTabShow *window) {
        window->showMaximized();
        QTRY_VERIFY(window->width() > 2 * size.width() && window->height() > 2 * size.height());
        seen = window->grab().toImage();
        // Restoring brings back the picture's size.
        window->showNormal();
        QTRY_COMPARE(window->size(), size);
    };
    choose("Hiragana1");
    QCOMPARE(m_opened.size(), 1);
    QVERIFY(!seen.isNull());

    // Every client pixel shows the picture's pixel at its place modulo the
    // picture's size.
    for (const QPoint p : {QPoint(5, 5), QPoint(50, 5), QPoint(5, 40), QPoint(50, 40)}) {
        const QRgb want = picture.pixel(p);
        QCOMPARE(seen.pixel(p + QPoint(size.width(), 0)), want);
        QCOMPARE(seen.pixel(p + QPoint(0, size.height())), want);
        QCOMPARE(seen.pixel(p + QPoint(2 * size.width(), size.height())), want);
    }
}

void TestTables::failedPictureLeavesNoWindow_data()
{
    QTest::addColumn<QByteArray>("itemName");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("picture");

    QTest::newRow("no Hiragana picture") << QByteArray("Hiragana1") << "Hiragana" << "none";
    QTest::newRow("no Katakana picture") << QByteArray("Katakana1") << "Katakana" << "none";
    QTest::newRow("null Dakuon picture") << QByteArray("Andakuon1") << "Dakuon" << "null";
    // Loaded, but wider than any window may be: the sizing fails.
    QTest::newRow("Hiragana picture too wide for a window")
        << QByteArray("Hiragana1") << "Hiragana" << "too wide";
}

void TestTables::failedPictureLeavesNoWindow()
{
    QFETCH(QByteArray, itemName);
    QFETCH(QString, table);
    QFETCH(QString, picture);

    std::optional<QImage> loaded;
    if (picture == u"null") {
        loaded = QImage();
    } else if (picture == u"too wide") {
        loaded = QImage(QWIDGETSIZE_MAX + 1, 1, QImage::Format_Mono);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("QWidget::setMinimumSize"));
    }
    m_pictures = [&](QStringView) { return loaded; };

    choose(itemName.constData());

    QCOMPARE(m_boxes->boxes.size(), 1);
    const MessageBoxCatcher::Box box = m_boxes->boxes.takeFirst();
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.title, QGuiApplication::applicationDisplayName());
    QCOMPARE(box.text, QStringLiteral("The %1 table could not be loaded.").arg(table));
    // The window was destroyed before the user was told, not kept hidden.
    QCOMPARE(box.tableWindows, 0);
    QVERIFY(m_opened.isEmpty());
    QVERIFY(m_main->findChildren<TTabShow *>().isEmpty());
    // The loaded picture was let go: our copy is the only one left.
    if (loaded && !loaded->isNull())
        QVERIFY(loaded->isDetached());

    // With the picture back, the same item opens its table.
    m_pictures = nullptr;
    choose(itemName.constData());
    QCOMPARE(m_opened.size(), 1);
}

QTEST_MAIN(TestTables)
#include "tst_tables.moc"
