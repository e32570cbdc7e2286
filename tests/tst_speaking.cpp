// SPDX-License-Identifier: GPL-3.0-or-later
// The windows that speak: the tables' kana, the key of "say each kana" in
// every window, the tooltips of what speaks, and a start-up that loads no
// voice.  The drills' and Classic Mode's own speaking is tested with them.
#include "FakeVoice.h"
#include "ProgramWindows.h"
#include "kana/KanaSounds.h"
#include "pictures/NamedBitmaps.h"
#include "pictures/TableCells.h"
#include "ui/ImageControl.h"
#include "ui/SayEachKanaKey.h"
#include "ui/SpeakingPicture.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLineEdit>
#include <QTest>
#include <QToolTip>

#include <memory>

namespace {

struct Table
{
    Window window;
    const char16_t *bitmap;
};

constexpr Table Tables[] = {
    {Window::HiraganaTable, u"HiraTab"},
    {Window::KatakanaTable, u"KataTab"},
    {Window::DakuonTable, u"Dakuon"},
};

QString clipNamed(std::string_view name)
{
    return QLatin1StringView(name.data(), qsizetype(name.size()));
}

// The clip each cell of a table says, in the order of TableCells: the
// catalogue's for the gojuon tables, the voiced kana's row by row for the
// dakuon table.
QStringList expectedClips(Window table)
{
    QStringList clips;
    if (table == Window::DakuonTable) {
        for (const auto &row : DakuonKana) {
            for (const VoicedKana &kana : row)
                clips.append(clipNamed(kana.clip));
        }
    } else {
        for (std::string_view romaji : HiraRomaji)
            clips.append(clipNamed(romaji));
    }
    return clips;
}

bool isInk(QRgb pixel)
{
    return qGray(pixel) < 128;
}

// The pixels of the one-pixel ring just inside rect (grow 0) or just
// outside it (grow 1).
QList<QRgb> ring(const QImage &picture, QRect rect, int grow)
{
    const QRect r = rect.adjusted(-grow, -grow, grow, grow);
    QList<QRgb> pixels;
    for (int x = r.left(); x <= r.right(); ++x)
        pixels << picture.pixel(x, r.top()) << picture.pixel(x, r.bottom());
    for (int y = r.top() + 1; y < r.bottom(); ++y)
        pixels << picture.pixel(r.left(), y) << picture.pixel(r.right(), y);
    return pixels;
}

// The tooltip a widget shows when the pointer rests at pos, as Qt asks
// for it.
QString toolTipAt(QWidget *widget, QPoint pos)
{
    QToolTip::hideText();
    QHelpEvent help(QEvent::ToolTip, pos, widget->mapToGlobal(pos));
    QApplication::sendEvent(widget, &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// The pictures of a window that speak.
QList<QWidget *> speakingPictures(QWidget *window)
{
    QList<QWidget *> pictures;
    for (SpeakingPicture *speaker : window->findChildren<SpeakingPicture *>())
        pictures.append(qobject_cast<QWidget *>(speaker->parent()));
    return pictures;
}

} // namespace

Q_DECLARE_METATYPE(Table)

class TestSpeaking : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startUpLoadsNoVoice();

    void cellsLieWhereTheArtworkDrawsThem_data();
    void cellsLieWhereTheArtworkDrawsThem();
    void clicksOnATable_data();
    void clicksOnATable();
    void aRepeatedTableSpeaksToo();

    void sayEachKanaKeyInEveryWindow_data();
    void sayEachKanaKeyInEveryWindow();
    void theKeyIsNoPartOfATypedAnswer();

    void toolTipsOfWhatSpeaks_data();
    void toolTipsOfWhatSpeaks();
};

void TestSpeaking::startUpLoadsNoVoice()
{
    // The voice is asked for only by a request or a tooltip about to show:
    // every window opened, shown and closed again leaves it unloaded.
    FakeVoice voice;
    for (Window window : {Window::Main, Window::About, Window::HiraganaDrill, Window::KatakanaDrill,
                          Window::ClassicMode, Window::Search, Window::HiraganaTable, Window::KatakanaTable,
                          Window::DakuonTable}) {
        OpenedWindow opened(window, voice);
        QVERIFY(opened.exposed());
    }
    QVERIFY(!voice.isLoaded());
    QVERIFY(voice.player.played.isEmpty());
}

void TestSpeaking::cellsLieWhereTheArtworkDrawsThem_data()
{
    QTest::addColumn<QString>("bitmap");
    QTest::addColumn<int>("cell");
    for (const Table &table : Tables) {
        const QString bitmap = QString::fromUtf16(table.bitmap);
        const qsizetype cells = TableCells::of(bitmap).size();
        for (int k = 0; k < cells; ++k)
            QTest::addRow("%s %d", qPrintable(bitmap), k) << bitmap << k;
    }
}

void TestSpeaking::cellsLieWhereTheArtworkDrawsThem()
{
    QFETCH(QString, bitmap);
    QFETCH(int, cell);
    const QImage picture = namedBitmap(bitmap).convertToFormat(QImage::Format_RGB32);
    const QRect rect = TableCells::of(bitmap).at(cell).rect;
    QVERIFY(picture.rect().contains(rect.adjusted(-1, -1, 1, 1)));

    // The kana and its romaji lie inside.
    bool inked = false;
    for (int y = rect.top(); y <= rect.bottom() && !inked; ++y) {
        for (int x = rect.left(); x <= rect.right() && !inked; ++x)
            inked = isInk(picture.pixel(x, y));
    }
    QVERIFY(inked);

    const QList<QRgb> inside = ring(picture, rect, 0);
    const QList<QRgb> outside = ring(picture, rect, 1);
    if (bitmap == u"Dakuon") {
        // The cell is its frame, all of it, and the white pixel around
        // belongs to no cell.
        QVERIFY(std::none_of(inside.cbegin(), inside.cend(), [](QRgb p) { return p == qRgb(255, 255, 255); }));
        QVERIFY(std::all_of(outside.cbegin(), outside.cend(), [](QRgb p) { return p == qRgb(255, 255, 255); }));
    } else {
        // Inside the dotted lines, on none of them: a line runs on every
        // side just outside (every other pixel inked, or all of the border),
        // and just inside only a stroke of a wide kana may touch.
        const auto inkIn = [](const QList<QRgb> &pixels) { return std::count_if(pixels.cbegin(), pixels.cend(), isInk); };
        QVERIFY(inkIn(outside) >= outside.size() * 2 / 5);
        QVERIFY(inkIn(inside) <= inside.size() / 20);
    }
}

void TestSpeaking::clicksOnATable_data()
{
    QTest::addColumn<Window>("table");
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<QString>("clip"); // empty: nothing is said there

    // The centre of every cell says its kana.
    for (const Table &table : Tables) {
        const QList<TableCell> cells = TableCells::of(QString::fromUtf16(table.bitmap));
        const QStringList clips = expectedClips(table.window);
        QCOMPARE(cells.size(), clips.size());
        for (qsizetype k = 0; k < cells.size(); ++k) {
            QTest::addRow("%s %s", qPrintable(QString::fromUtf16(table.bitmap)), qPrintable(clips.at(k).mid(9)))
                    << table.window << cells.at(k).rect.center() << clips.at(k);
        }
    }

    // Between them, nothing.
    for (const Table &table : Tables) {
        const QString bitmap = QString::fromUtf16(table.bitmap);
        const QList<TableCell> cells = TableCells::of(bitmap);
        const QSize size = namedBitmap(bitmap).deviceIndependentSize().toSize();
        const QRect first = cells.first().rect;
        const QRect second = cells.at(1).rect;
        const QRect below = cells.at(5).rect; // the next row's first cell
        const auto row = [&](const char *what, QPoint pos) {
            QTest::addRow("%s %s", qPrintable(bitmap), what) << table.window << pos << QString();
        };
        row("title", QPoint(size.width() / 2, 10));
        row("left margin", QPoint(first.left() - 2, first.center().y()));
        row("corner", QPoint(size.width() - 1, size.height() - 1));
        row("between two kana", QPoint(first.right() + 1, first.center().y()));
        row("just before the second", QPoint(second.left() - 1, second.top()));
        row("between two rows", QPoint(first.center().x(), below.top() - 1));
        if (table.window == Window::DakuonTable) {
            // Right of za's row the block ends: between the blocks, and
            // under the right block's two rows, nothing.
            const QRect zo = cells.at(9).rect;
            row("between the blocks", QPoint(zo.right() + 4, zo.center().y()));
            const QRect po = cells.at(24).rect;
            row("under the right block", QPoint(po.center().x(), po.bottom() + po.height() / 2));
        } else {
            // The ya row holds ya, yu and yo in the first, middle and last
            // columns; yi and ye have no kana.
            const QRect ya = cells.at(35).rect;
            const QRect yu = cells.at(36).rect;
            row("no yi", QPoint((ya.right() + yu.left()) / 2, ya.center().y()));
            const QRect wa = cells.at(43).rect;
            row("beside n", QPoint(wa.center().x() + wa.width() * 2, cells.at(45).rect.center().y()));
        }
    }
}

void TestSpeaking::clicksOnATable()
{
    QFETCH(Window, table);
    QFETCH(QPoint, pos);
    QFETCH(QString, clip);
    FakeVoice voice;
    OpenedWindow opened(table, voice);
    QVERIFY(opened.exposed());
    QWidget *window = opened.widget();

    // The pointing hand shows where a click says something, and only there.
    QTest::mouseMove(window, pos);
    QCOMPARE(window->cursor().shape(), clip.isEmpty() ? Qt::ArrowCursor : Qt::PointingHandCursor);
    QTest::mouseClick(window, Qt::LeftButton, {}, pos);
    const QStringList said = clip.isEmpty() ? QStringList() : QStringList{clip};
    QCOMPARE(voice.player.played, said);
    // Only the left button speaks.
    QTest::mouseClick(window, Qt::RightButton, {}, pos);
    QCOMPARE(voice.player.played, said);
}

void TestSpeaking::aRepeatedTableSpeaksToo()
{
    // A maximised table shows its picture again to the right and below;
    // each copy speaks as the first.
    FakeVoice voice;
    OpenedWindow opened(Window::DakuonTable, voice);
    QWidget *window = opened.widget();
    const QSize tile = window->size();
    window->setMaximumSize(tile * 3);
    window->resize(tile * 2);
    const QPoint ga = TableCells::of(u"Dakuon").first().rect.center();
    QTest::mouseClick(window, Qt::LeftButton, {}, ga + QPoint(tile.width(), tile.height()));
    QCOMPARE(voice.player.played, QStringList{dakuonClip(0, 0)});
}

void TestSpeaking::sayEachKanaKeyInEveryWindow_data()
{
    QTest::addColumn<Window>("window");
    QTest::newRow("main window") << Window::Main;
    QTest::newRow("about") << Window::About;
    QTest::newRow("hiragana drill") << Window::HiraganaDrill;
    QTest::newRow("katakana drill") << Window::KatakanaDrill;
    QTest::newRow("classic mode") << Window::ClassicMode;
    QTest::newRow("search") << Window::Search;
    QTest::newRow("hiragana table") << Window::HiraganaTable;
    QTest::newRow("katakana table") << Window::KatakanaTable;
    QTest::newRow("dakuon table") << Window::DakuonTable;
}

void TestSpeaking::sayEachKanaKeyInEveryWindow()
{
    QFETCH(Window, window);
    FakeVoice voice;
    OpenedWindow opened(window, voice);
    QVERIFY(opened.exposed());
    QWidget *widget = opened.widget();
    widget->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(widget));
    // From whichever control holds the focus, as a user presses it.
    QWidget *focus = QApplication::focusWidget() ? QApplication::focusWidget() : widget;

    const SayEachKana &eachKana = SayEachKana::run();
    QVERIFY(!eachKana.isOn());
    QTest::keyClick(focus, SayEachKanaKey.key());
    QVERIFY(eachKana.isOn());
    // Pressed, it says what it switched to where the learner looks.
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), sayEachKanaState());
    QVERIFY(QToolTip::text().endsWith(QStringLiteral("is on")));
    QTest::keyClick(focus, SayEachKanaKey.key());
    QVERIFY(!eachKana.isOn());
    // Switching speaks nothing and loads no voice.
    QVERIFY(!voice.isLoaded());
    QToolTip::hideText();
}

void TestSpeaking::theKeyIsNoPartOfATypedAnswer()
{
    FakeVoice voice;
    // In the middle of a drill's answer: "k", the key, "a" answers "ka".
    {
        OpenedWindow opened(Window::KatakanaDrill, voice);
        auto *drill = static_cast<TSimpleDrillFrm *>(opened.widget());
        drill->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(drill));
        QTest::keyClick(drill, Qt::Key_F5);
        QTest::keyClick(drill, Qt::Key_K);
        QCOMPARE(drill->typedText(), QStringLiteral("k"));
        QTest::keyClick(drill, SayEachKanaKey.key());
        QVERIFY(SayEachKana::run().isOn());
        QCOMPARE(drill->typedText(), QStringLiteral("k"));
        SayEachKana::run().set(false);
    }
    // Search's edit takes no character from it.
    {
        OpenedWindow opened(Window::Search, voice);
        auto *search = static_cast<TSearchModeFrm *>(opened.widget());
        search->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(search));
        QTest::keyClicks(search->Edit(), QStringLiteral("k"));
        QTest::keyClick(search->Edit(), SayEachKanaKey.key());
        QTest::keyClicks(search->Edit(), QStringLiteral("a"));
        QCOMPARE(search->Edit()->text(), QStringLiteral("ka"));
        QVERIFY(SayEachKana::run().isOn());
    }
}

void TestSpeaking::toolTipsOfWhatSpeaks_data()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<int>("pictures");
    QTest::addColumn<QString>("action");
    QTest::newRow("hiragana drill") << Window::HiraganaDrill << 1 << "Click or press F3 to hear it";
    QTest::newRow("katakana drill") << Window::KatakanaDrill << 1 << "Click or press F3 to hear it";
    QTest::newRow("classic mode") << Window::ClassicMode << 2 << "Click to hear it";
    QTest::newRow("search") << Window::Search << 2 << "Click to hear it";
    QTest::newRow("hiragana table") << Window::HiraganaTable << 1 << "Click a kana to hear it";
    QTest::newRow("katakana table") << Window::KatakanaTable << 1 << "Click a kana to hear it";
    QTest::newRow("dakuon table") << Window::DakuonTable << 1 << "Click a kana to hear it";
}

void TestSpeaking::toolTipsOfWhatSpeaks()
{
    QFETCH(Window, window);
    QFETCH(int, pictures);
    QFETCH(QString, action);
    FakeVoice voice;
    OpenedWindow opened(window, voice);
    QVERIFY(opened.exposed());
    const QList<QWidget *> speaking = speakingPictures(opened.widget());
    QCOMPARE(speaking.size(), pictures);

    for (QWidget *picture : speaking) {
        if (window != Window::HiraganaTable && window != Window::KatakanaTable && window != Window::DakuonTable)
            QCOMPARE(picture->cursor().shape(), Qt::PointingHandCursor);
        const QPoint middle = picture->rect().center();
        QCOMPARE(toolTipAt(picture, middle).section(u'\n', 0, 0), action + QStringLiteral(" (F4: say each kana is off)"));
        // Asking whether sound can play waited until now.
        QVERIFY(voice.isLoaded());

        SayEachKana::run().set(true);
        QVERIFY(toolTipAt(picture, middle).contains(QStringLiteral("(F4: say each kana is on)")));
        SayEachKana::run().set(false);

        const QString sound = QStringLiteral("Sound cannot play on this computer");
        QVERIFY(!toolTipAt(picture, middle).contains(sound));
        voice.player.available = false;
        QVERIFY(toolTipAt(picture, middle).contains(sound));
        voice.player.available = true;
    }
    QVERIFY(voice.player.played.isEmpty());
    QToolTip::hideText();
}

QTEST_MAIN(TestSpeaking)
#include "tst_speaking.moc"
