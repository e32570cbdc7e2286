// SPDX-License-Identifier: GPL-3.0-or-later
// The Writing window: opened from the main window, its three modes driven by
// the mouse on the practice square at more than one size, the kana changed
// by keys, the voice asked for.
#include "FakeVoice.h"

#include "app/MainUnit.h"
#include "kana/KanaSounds.h"
#include "modes/ClassicModeUnt.h"
#include "modes/SearchModeUnt.h"
#include "modes/SimpleKataModeUnt.h"
#include "pictures/TableCells.h"
#include "tables/TabShowUnt.h"
#include "ui/ImageControl.h"
#include "ui/WriteIt.h"
#include "rules/KanaStrokes.h"
#include "writing/PracticeSquare.h"
#include "writing/WritingFrm.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <memory>
#include <optional>

using Points = QList<QPointF>;
using Mode = TWritingFrm::Mode;

namespace {

// Drags a stroke given in model points across the square, as a hand does.
void drag(PracticeSquare *square, const Points &points)
{
    const auto at = [square](QPointF p) { return square->fromModel(p).toPoint(); };
    QTest::mousePress(square, Qt::LeftButton, {}, at(points.first()));
    for (qsizetype i = 1; i < points.size(); i += 2)
        QTest::mouseMove(square, at(points[i]));
    QTest::mouseRelease(square, Qt::LeftButton, {}, at(points.last()));
}

Points reversed(const Points &p)
{
    return Points(p.crbegin(), p.crend());
}

struct Window
{
    explicit Window(QChar kana, QSize size = {}, Voice &voice = Voice::program())
        : window(new TWritingFrm(kana, voice))
    {
        if (!size.isEmpty())
            window->resize(size);
        window->show();
        exposed = QTest::qWaitForWindowExposed(window);
    }
    ~Window() { delete window.data(); }

    QPointer<TWritingFrm> window;
    bool exposed = false;
    PracticeSquare *square() const { return window->square(); }
    QString status() const { return window->status()->text(); }
    const QList<KanaStrokes::Stroke> &strokes() const { return window->trace().strokes(); }
    void key(QKeyCombination key) const { QTest::keyClick(window, key.key(), key.keyboardModifiers()); }
};

} // namespace

class TestWriting : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The main window's Tables menu opens it below a separator; the strokes
    // are made ready then, not when the program starts.
    void opensFromTheTablesMenu()
    {
        TSimpleForm main;
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QVERIFY(!KanaStrokes::isLoaded());
        const QList<QAction *> items = main.PopTavole()->actions();
        const auto separator = std::find_if(items.cbegin(), items.cend(), [](QAction *a) { return a->isSeparator(); });
        QVERIFY(separator != items.cend());
        QCOMPARE((*(separator + 1))->objectName(), "WriteHiragana");
        QCOMPARE((*(separator + 2))->objectName(), "WriteKatakana");

        QPointer<QWidget> opened;
        connect(&main, &TSimpleForm::windowLaunched, this, [&opened](QWidget *w) {
            opened = w;
            QTimer::singleShot(0, w, &QWidget::close);
        });
        (*(separator + 2))->trigger();
        QVERIFY(KanaStrokes::isLoaded());
        QTRY_VERIFY(!opened);
    }

    void traceAtEverySize_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("as opened") << QSize();
        QTest::newRow("twice as large") << QSize(760, 1000);
        QTest::newRow("wide and low") << QSize(900, 520);
    }
    // あ traced stroke by stroke: each right stroke moves on, and the end
    // says all three were right the first time.
    void traceAtEverySize()
    {
        QFETCH(QSize, size);
        Window w(u'あ', size);
        QVERIFY(w.exposed);
        QCOMPARE(w.window->mode(), Mode::ShowMe);
        QVERIFY(w.square()->isShowing());
        w.key(TWritingFrm::TraceKey);
        QCOMPARE(w.window->mode(), Mode::Trace);
        QVERIFY(!w.square()->isShowing());
        QCOMPARE(w.status(), "Trace stroke 1 of 3.");
        for (int s = 0; s < 3; ++s)
            drag(w.square(), w.strokes()[s].points);
        QVERIFY(w.window->trace().isDone());
        QCOMPARE(w.status(), "Done: 3 of 3 strokes right the first time.");
    }

    void wrongStrokesAreNamed_data()
    {
        QTest::addColumn<int>("stroke");
        QTest::addColumn<bool>("backwards");
        QTest::addColumn<double>("part");
        QTest::addColumn<QPointF>("shift");
        QTest::addColumn<QString>("reason");
        QTest::newRow("backwards") << 0 << true << 1.0 << QPointF() << "Drawn backwards.";
        QTest::newRow("second first") << 1 << false << 1.0 << QPointF() << "Stroke 1 comes before this one.";
        QTest::newRow("half") << 0 << false << 0.5 << QPointF() << "Too short.";
        QTest::newRow("too low") << 0 << false << 1.0 << QPointF(0, 30) << "Starts in the wrong place.";
    }
    // A wrong first stroke of あ is refused with its reason; the third miss
    // flashes the stroke's model, and the kana ends with two of three right
    // the first time.
    void wrongStrokesAreNamed()
    {
        QFETCH(int, stroke);
        QFETCH(bool, backwards);
        QFETCH(double, part);
        QFETCH(QPointF, shift);
        QFETCH(QString, reason);
        Window w(u'あ');
        QVERIFY(w.exposed);
        w.key(TWritingFrm::TraceKey);
        Points drawn = w.strokes()[stroke].points.first(qsizetype(64 * part));
        for (QPointF &p : drawn)
            p += shift;
        if (backwards)
            drawn = reversed(drawn);
        for (int miss = 1; miss <= 3; ++miss) {
            QCOMPARE(w.square()->flashedStroke(), -1);
            drag(w.square(), drawn);
            QCOMPARE(w.window->trace().next(), 0);
            QVERIFY(w.status().startsWith(reason));
        }
        QCOMPARE(w.square()->flashedStroke(), 0);
        for (int s = 0; s < 3; ++s)
            drag(w.square(), w.strokes()[s].points);
        QCOMPARE(w.status(), "Done: 2 of 3 strokes right the first time.");
        // The flash ends by itself.
        QTRY_COMPARE(w.square()->flashedStroke(), -1);
    }

    // Without the model, and with it over the drawing once done.
    void fromMemory()
    {
        Window w(u'ア');
        QVERIFY(w.exposed);
        w.window->findChild<QAbstractButton *>("FromMemory")->click();
        QCOMPARE(w.status(), "Write a from memory: stroke 1 of 2.");
        QVERIFY(!w.square()->isModelShown());
        for (const auto &stroke : w.strokes()) {
            QVERIFY(!w.square()->isModelOver());
            drag(w.square(), stroke.points);
        }
        QVERIFY(w.square()->isModelOver());
        // The next stroke starts the kana again.
        drag(w.square(), w.strokes()[0].points);
        QVERIFY(!w.square()->isModelOver());
        QCOMPARE(w.window->trace().next(), 1);
    }

    // Show me runs on a timer, replays by key, and takes no strokes.
    void showMeReplays()
    {
        Window w(u'の');
        QVERIFY(w.exposed);
        QVERIFY(w.square()->isShowing());
        QTRY_VERIFY_WITH_TIMEOUT(!w.square()->isShowing(), w.square()->showTime() + 5000);
        drag(w.square(), w.strokes()[0].points);
        QCOMPARE(w.window->trace().next(), 0);
        w.key(TWritingFrm::ReplayKey);
        QVERIFY(w.square()->isShowing());
        // From another mode, R goes back to Show me.
        w.key(TWritingFrm::TraceKey);
        w.key(TWritingFrm::ReplayKey);
        QCOMPARE(w.window->mode(), Mode::ShowMe);
    }

    void nextAndPrevious_data()
    {
        QTest::addColumn<QChar>("from");
        QTest::addColumn<bool>("next");
        QTest::addColumn<QChar>("to");
        QTest::addColumn<QString>("romaji");
        QTest::newRow("a to i") << QChar(u'あ') << true << QChar(u'い') << "i";
        QTest::newRow("a back to n") << QChar(u'あ') << false << QChar(u'ん') << "n";
        QTest::newRow("n on to a") << QChar(u'ン') << true << QChar(u'ア') << "a";
        QTest::newRow("ta back to so") << QChar(u'タ') << false << QChar(u'ソ') << "so";
        QTest::newRow("wa on to wo") << QChar(u'わ') << true << QChar(u'を') << "wo";
    }
    // In gojuon order within the script, the mode kept.
    void nextAndPrevious()
    {
        QFETCH(QChar, from);
        QFETCH(bool, next);
        QFETCH(QChar, to);
        QFETCH(QString, romaji);
        Window w(from);
        QVERIFY(w.exposed);
        w.key(TWritingFrm::TraceKey);
        drag(w.square(), w.strokes()[0].points);
        w.key(next ? TWritingFrm::NextKey : TWritingFrm::PreviousKey);
        QCOMPARE(w.window->kana(), to);
        QCOMPARE(w.window->findChild<QLabel *>("Romaji")->text(), romaji);
        QCOMPARE(w.window->mode(), Mode::Trace);
        QCOMPARE(w.window->trace().next(), 0);
        QCOMPARE(w.strokes().size(), KanaStrokes::of(to).size());
    }

    // A window's request reaches the shell, which opens the Writing window
    // over that window, on that kana.
    void shellOpensWhatAWindowAsks()
    {
        TSimpleForm main;
        QList<QWidget *> launched;
        QChar written;
        connect(&main, &TSimpleForm::windowLaunched, this, [&](QWidget *w) {
            launched.append(w);
            QTimer::singleShot(0, w, [&, w] {
                if (launched.size() == 1) {
                    Q_EMIT qobject_cast<TFormWallPapered *>(w)->writeRequested(u'し');
                } else {
                    auto *writing = qobject_cast<TWritingFrm *>(w);
                    written = writing ? writing->kana() : QChar();
                    QCOMPARE(w->parentWidget(), launched.first());
                    w->close();
                    launched.first()->close();
                }
            });
        });
        main.SearchmodeExecute();
        QCOMPARE(launched.size(), 2);
        QCOMPARE(written, QChar(u'し'));
    }

    void windowsAsk_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QChar>("kana");
        QTest::newRow("Search, katakana") << "search" << QChar(u'ケ');
        QTest::newRow("Search, nothing found") << "search-none" << QChar();
        QTest::newRow("katakana table") << "katakana-table" << QChar(u'ア');
        QTest::newRow("Classic before a card") << "classic" << QChar();
    }
    // Each picture's menu item asks for its own kana, greyed where there is
    // none; its window hears it.
    void windowsAsk()
    {
        QFETCH(QString, window);
        QFETCH(QChar, kana);
        std::unique_ptr<TFormWallPapered> w;
        QWidget *picture = nullptr;
        QPoint at;
        if (window.startsWith("search")) {
            w = std::make_unique<TSearchModeFrm>();
            w->findChild<QLineEdit *>("Edit")->setText(window == "search" ? "ke" : "kx");
            picture = w->findChild<ImageControl *>("KataImg");
        } else if (window == "classic") {
            w = std::make_unique<TClassicModeFrm>();
            picture = w->findChild<ImageControl *>("IraImg");
        } else {
            w.reset(TTabShow::forPicture(nullptr, u"KataTab"));
            picture = w.get();
            // The first cell, a.
            at = TableCells::of(u"KataTab").first().rect.center();
        }
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        if (at.isNull())
            at = picture->rect().center();
        QSignalSpy asked(w.get(), &TFormWallPapered::writeRequested);
        std::optional<bool> enabled; // the item's, while the menu shows
        QTimer::singleShot(0, this, [&enabled] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            QAction *item = menu ? menu->findChild<QAction *>("WriteIt") : nullptr;
            if (item)
                enabled = item->isEnabled();
            if (item && item->isEnabled()) {
                menu->setActiveAction(item);
                QTest::keyClick(menu, Qt::Key_Return);
            } else if (menu) {
                menu->close();
            }
        });
        Q_EMIT picture->customContextMenuRequested(at);
        QVERIFY(enabled);
        QCOMPARE(*enabled, !kana.isNull());
        QCOMPARE(asked.size(), kana.isNull() ? 0 : 1);
        if (kana.isNull())
            return;
        QCOMPARE(asked.first().first().value<QChar>(), kana);
        // The key asks for the same kana, the pointer being on the picture.
        // (A table under the offscreen platform is never made active.)
        if (window != "search")
            return;
        QCursor::setPos(picture->mapToGlobal(at));
        QApplication::setActiveWindow(w.get());
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QTest::keyClick(w.get(), WriteItKey.key());
        QCOMPARE(asked.size(), 2);
        QCOMPARE(asked.last().first().value<QChar>(), kana);
    }

    void saysTheKana()
    {
        FakeVoice voice;
        Window w(u'シ', {}, voice);
        QVERIFY(w.exposed);
        w.key(TWritingFrm::SayKey);
        w.window->findChild<QAbstractButton *>("SayIt")->click();
        QCOMPARE(voice.player.played, QStringList(2, kanaClip(11)));
    }
};

QTEST_MAIN(TestWriting)
#include "tst_writing.moc"
