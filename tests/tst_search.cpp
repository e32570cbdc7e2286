// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakeVoice.h"
#include "kana/KanaSounds.h"
#include "modes/SearchModeUnt.h"
#include "pictures/KanaPictures.h"
#include "pictures/NamedBitmaps.h"
#include "ui/DrawKanaPicture.h"
#include "ui/ImageControl.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include <memory>

namespace {

// What one frame shows: its bitmap and what a screen reader says about it.
struct Shown
{
    // QImage compares by content, so two frames are equal here only when the drawn image itself
    // matches.
    QImage picture;
    QString name;
};

// Read from the control itself, so the window's frames and the scratch control in expected() are
// measured the same way.
Shown shownBy(const ImageControl *image)
{
    return {image->picture(), image->accessibleName()};
}

// What the frame of the given script shows for catalogue entry n, or the
// blank picture for n = 0.
Shown expected(KanaPictureSet::Script script, int n)
{
    // The script matters twice: it picks the wording of the blank name here and the picture set
    // further down.
    const bool hiragana = script == KanaPictureSet::Script::Hiragana;
    if (n == 0)
        return {namedBitmap(u"empty"), hiragana ? QStringLiteral("no hiragana")
                                                : QStringLiteral("no katakana")};
    // A control outside the window is drawn with the same DrawKanaPicture, so the comparison
    // settles which entry a frame shows, not how well it is drawn. Entries count from 1 and the
    // catalogue from 0: entry 6 is drawn from index 5.
    ImageControl scratch;
    DrawKanaPicture(KanaPictureSet::of(script), n - 1, &scratch);
    return shownBy(&scratch);
}

// Checks both frames against entry n (0: the blank picture in both).
bool showsEntry(const TSearchModeFrm *window, int n, QByteArray *why)
{
    // Both frames are judged together, since one text drives the two of them. *why is written only
    // when the answer is false, and quotes at most 20 characters of the text, as some rows hold a
    // megabyte.
    const Shown hira = shownBy(window->IraImg());
    const Shown kata = shownBy(window->KataImg());
    const Shown wantHira = expected(KanaPictureSet::Script::Hiragana, n);
    const Shown wantKata = expected(KanaPictureSet::Script::Katakana, n);
    if (hira.name == wantHira.name && kata.name == wantKata.name
        && hira.picture == wantHira.picture && kata.picture == wantKata.picture)
        return true;
    *why = QStringLiteral("for \"%1\" the frames show \"%2\" / \"%3\", expected \"%4\" / \"%5\"%6")
               .arg(window->Edit()->text().left(20), hira.name, kata.name, wantHira.name,
                    wantKata.name,
                    hira.name == wantHira.name && kata.name == wantKata.name
                        ? QStringLiteral(" (same names, different pictures)")
                        : QString())
               .toUtf8();
    return false;
}

// A macro and not a function, because QVERIFY2 returns from the function it stands in: a failure
// thus ends the test itself and is reported at the test's own line. The do/while keeps it a single
// statement and gives each use its own why.
#define VERIFY_SHOWS(window, n)                                \
    do {                                                       \
        QByteArray why;                                        \
        QVERIFY2(showsEntry((window), (n), &why), why.data()); \
    } while (false)

} // namespace

// Drives the search window through its edit and checks what the two frames show and what the voice
// plays. Qt Test runs init() before and cleanup() after each data row, so no row sees text,
// pictures or played clips left by another; each _data slot supplies the rows for the slot of the
// same name.
class TestSearch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void layout_data();
    void layout();
    void opensBlankWithTheFocusInTheEdit();

    void lookup_data();
    void lookup();
    void typingAndDeleting_data();
    void typingAndDeleting();
    void hostileTextShowsBlank_data();
    void hostileTextShowsBlank();

    void saysTheKanaFound_data();
    void saysTheKanaFound();

private:
    // The window's voice, a fake, made anew for each test.
    std::unique_ptr<FakeVoice> m_voice;
    // Built on a reference to *m_voice, so it is declared after it: members are destroyed in
    // reverse order and the window goes first.
    std::unique_ptr<TSearchModeFrm> m_window;
};

// The voice must exist before the window that is given it. If the window is never exposed, the
// QVERIFY fails and Qt Test skips the row's test function.
void TestSearch::init()
{
    m_voice = std::make_unique<FakeVoice>();
    m_window = std::make_unique<TSearchModeFrm>(*m_voice);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

// Destroys the window while its voice is still alive; the next init() replaces the voice, which
// would leave a surviving window with a dangling reference.
void TestSearch::cleanup()
{
    m_window.reset();
}

// Each geometry is relative to the parent named in the row, so the pictures at 1, 1 and 2, 1 are
// placed inside their panels. An empty accessibleName means that the name is not checked.
void TestSearch::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("accessibleName");

    QTest::newRow("romaji label") << "RxLabel3" << "SearchModeFrm" << QRect(13, 16, 48, 13) << "Romanji";
    QTest::newRow("edit") << "Edit" << "SearchModeFrm" << QRect(16, 40, 41, 21) << "Romaji";
    QTest::newRow("left frame") << "Panel1" << "SearchModeFrm" << QRect(80, 8, 63, 63) << "";
    QTest::newRow("hiragana picture") << "IraImg" << "Panel1" << QRect(1, 1, 60, 60) << "no hiragana";
    QTest::newRow("right frame") << "Panel2" << "SearchModeFrm" << QRect(152, 8, 64, 63) << "";
    QTest::newRow("katakana picture") << "KataImg" << "Panel2" << QRect(2, 1, 60, 60) << "no katakana";
    QTest::newRow("hiragana label") << "RxLabel1" << "SearchModeFrm" << QRect(85, 72, 54, 13) << "Hiragana";
    QTest::newRow("katakana label") << "RxLabel2" << "SearchModeFrm" << QRect(157, 72, 57, 13) << "Katakana";
}

void TestSearch::layout()
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(QString, accessibleName);

    // findChild searches the whole tree, so a picture is found inside its panel; the parent is
    // therefore checked separately.
    const auto *widget = m_window->findChild<QWidget *>(name);
    QVERIFY(widget);
    QCOMPARE(widget->parentWidget()->objectName(), parent);
    // A label may grow to fit a desktop font larger than the one the window
    // was laid out with; its place is what the layout fixes.
    if (name.startsWith(u"RxLabel")) {
        // Size is held only to a minimum: the romaji label may be wider than 48 or taller than 13,
        // never smaller.
        QCOMPARE(widget->pos(), geometry.topLeft());
        QVERIFY(widget->width() >= geometry.width());
        QVERIFY(widget->height() >= geometry.height());
        QVERIFY(widget->font().bold());
    } else {
        QCOMPARE(widget->geometry(), geometry);
    }
    if (!accessibleName.isEmpty())
        QCOMPARE(widget->accessibleName(), accessibleName);
}

void TestSearch::opensBlankWithTheFocusInTheEdit()
{
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Search Mode"));
    // 228 x 117 outside a sizing border of 4 and a caption of 19.
    QCOMPARE(m_window->size(), QSize(220, 90));
    // For a top-level widget pos() includes the window frame, whereas size() above leaves it out:
    // 228 - 2 * 4 = 220 and 117 - 2 * 4 - 19 = 90.
    QCOMPARE(m_window->pos(), QPoint(272, 139));
    QVERIFY(m_window->maximumSize().width() > 220); // the window may be resized
    QCOMPARE(m_window->WallPaper().size(), namedBitmap(u"sfondo").size());

    // Focus comes with window activation, which may follow exposure, so this retries instead of
    // checking once.
    QTRY_VERIFY(m_window->Edit()->hasFocus());
    QVERIFY(m_window->Edit()->text().isEmpty());
    QVERIFY(m_window->Edit()->font().bold());
    VERIFY_SHOWS(m_window.get(), 0);
}

void TestSearch::lookup_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("entry"); // 0: nothing found

    QTest::newRow("ka") << "ka" << 6;
    QTest::newRow("first entry") << "a" << 1;
    QTest::newRow("shi") << "shi" << 12;
    QTest::newRow("chi") << "chi" << 17;
    QTest::newRow("tsu") << "tsu" << 18;
    QTest::newRow("fu") << "fu" << 28;
    QTest::newRow("na") << "na" << 21;
    QTest::newRow("w(o)") << "w(o)" << 45;
    QTest::newRow("n") << "n" << 46;

    // The rows from here on find nothing. The match is exact: case, spaces and length all count,
    // and a second spelling is no substitute, so "shi" gives entry 12 but "si" gives 0.
    QTest::newRow("capitals") << "KA" << 0;
    QTest::newRow("one capital") << "Ka" << 0;
    QTest::newRow("space before") << " ka" << 0;
    QTest::newRow("space after") << "ka " << 0;
    QTest::newRow("prefix") << "k" << 0;
    QTest::newRow("too long") << "kar" << 0;
    QTest::newRow("si") << "si" << 0;
    QTest::newRow("ti") << "ti" << 0;
    QTest::newRow("tu") << "tu" << 0;
    QTest::newRow("hu") << "hu" << 0;
    QTest::newRow("wo") << "wo" << 0;
    QTest::newRow("nn") << "nn" << 0;
    QTest::newRow("wo in brackets only") << "(o)" << 0;
}

void TestSearch::lookup()
{
    QFETCH(QString, text);
    QFETCH(int, entry);

    QTest::keyClicks(m_window->Edit(), text);
    // Shows that the edit kept capitals and spaces as typed, so a blank result comes from the
    // lookup and not from altered input.
    QCOMPARE(m_window->Edit()->text(), text);
    VERIFY_SHOWS(m_window.get(), entry);

    // Blanked in between, so that the second check cannot pass on the picture left by the typing.
    m_window->Edit()->clear();
    VERIFY_SHOWS(m_window.get(), 0);
    m_window->Edit()->setText(text);
    VERIFY_SHOWS(m_window.get(), entry);
}

void TestSearch::typingAndDeleting_data()
{
    QTest::addColumn<QString>("text");
    // What the frames show after each key typed, then after each Backspace
    // that deletes the text again (0: blank).
    QTest::addColumn<QList<int>>("typing");
    // Item k belongs to the text after k + 1 Backspaces. For "kar" that is "ka", "k" and nothing,
    // hence 6, 0, 0; the last item is always 0.
    QTest::addColumn<QList<int>>("deleting");

    QTest::newRow("k ka kar") << "kar" << QList<int>{0, 6, 0} << QList<int>{6, 0, 0};
    QTest::newRow("s sh shi") << "shi" << QList<int>{0, 0, 12} << QList<int>{0, 0, 0};
    QTest::newRow("n na") << "na" << QList<int>{46, 21} << QList<int>{46, 0};
    QTest::newRow("n nn") << "nn" << QList<int>{46, 0} << QList<int>{46, 0};
    QTest::newRow("w w( w(o w(o)") << "w(o)" << QList<int>{0, 0, 0, 45} << QList<int>{0, 0, 0, 0};
}

void TestSearch::typingAndDeleting()
{
    QFETCH(QString, text);
    QFETCH(QList<int>, typing);
    QFETCH(QList<int>, deleting);
    // Both lists are indexed by key below, so a row with a missing item must fail here and not
    // read past the end.
    QCOMPARE(typing.size(), text.size());
    QCOMPARE(deleting.size(), text.size());

    for (qsizetype k = 0; k < text.size(); ++k) {
        QTest::keyClick(m_window->Edit(), text.at(k).toLatin1());
        VERIFY_SHOWS(m_window.get(), typing.at(k));
    }
    for (qsizetype k = 0; k < text.size(); ++k) {
        QTest::keyClick(m_window->Edit(), Qt::Key_Backspace);
        VERIFY_SHOWS(m_window.get(), deleting.at(k));
    }
    QVERIFY(m_window->Edit()->text().isEmpty());
}

void TestSearch::hostileTextShowsBlank_data()
{
    QTest::addColumn<QString>("text");

    const QString megabyte = QString(1 << 20, QLatin1Char('k'));
    // Each pass adds 14 characters, so the loop ends a little over the mark, at 1,048,586. Valid
    // romaji stand between the spaces, yet the text as a whole is none.
    QString mixedMegabyte;
    mixedMegabyte.reserve(1 << 20);
    while (mixedMegabyte.size() < (1 << 20))
        mixedMegabyte += QStringLiteral("ka shi w(o) n ");

    QTest::newRow("a megabyte of k") << megabyte;
    QTest::newRow("a megabyte of romaji") << mixedMegabyte;
    // Cut to two characters this would read "ka", so the row fails if the edit's limit is ever
    // that short.
    QTest::newRow("ka then a megabyte") << QStringLiteral("ka") + megabyte;
    QTest::newRow("tab inside") << QStringLiteral("k\ta");
    // QString carries its length, so the nul counts as a third character and does not end the
    // text.
    QTest::newRow("nul after") << QStringLiteral("ka") + QChar(u'\0');
    // A hex escape runs on while hex digits follow; k is not one, so \x07 ends where it should.
    QTest::newRow("escape and bell") << QStringLiteral("\x1b\x07ka");
    QTest::newRow("emoji") << QStringLiteral("🙂");
    QTest::newRow("ka and emoji") << QStringLiteral("ka🙂");
    // Stored as a, then k; the override only makes it display as "ka". The lookup must go by the
    // stored order.
    QTest::newRow("right-to-left override") << QStringLiteral("\u202Eak");
    QTest::newRow("arabic") << QStringLiteral("كا");
    QTest::newRow("hebrew and ka") << QStringLiteral("\u05D0ka");
    QTest::newRow("fullwidth ka") << QStringLiteral("ｋａ");
    QTest::newRow("zero-width space") << QStringLiteral("k\u200Ba");
    QTest::newRow("combining accent") << QStringLiteral("ka\u0301");
    QTest::newRow("the kana itself") << QStringLiteral("か");
    QTest::newRow("lone surrogate") << QString(QChar(0xD800)) + QStringLiteral("ka");
}

void TestSearch::hostileTextShowsBlank()
{
    QFETCH(QString, text);

    // Pasted, as such text usually arrives, into an edit that shows a kana.
    m_window->Edit()->setText(QStringLiteral("ka"));
    VERIFY_SHOWS(m_window.get(), 6);
    QApplication::clipboard()->setText(text);
    // With everything selected, the paste replaces "ka" instead of adding to it.
    m_window->Edit()->selectAll();
    QTest::keySequence(m_window->Edit(), QKeySequence::Paste);
    // These two checks prove that the paste took place; without them an ignored paste or an
    // emptied edit could be mistaken for a rejected text.
    QVERIFY(!m_window->Edit()->text().isEmpty());
    QVERIFY(m_window->Edit()->text() != QStringLiteral("ka"));
    VERIFY_SHOWS(m_window.get(), 0);

    // Set straight, with nothing filtered on the way, and one more key.  A
    // text too long for the edit is cut, but never down to a romaji.
    m_window->Edit()->setText(text);
    // left() returns the whole text when it is shorter than the limit, so short rows must come
    // back unchanged.
    QCOMPARE(m_window->Edit()->text(), text.left(m_window->Edit()->maxLength()));
    VERIFY_SHOWS(m_window.get(), 0);
    QTest::keyClick(m_window->Edit(), Qt::Key_End);
    QTest::keyClick(m_window->Edit(), 'a');
    VERIFY_SHOWS(m_window.get(), 0);

    // The window still finds what it should afterwards.
    m_window->Edit()->selectAll();
    QTest::keyClicks(m_window->Edit(), QStringLiteral("na"));
    QCOMPARE(m_window->Edit()->text(), QStringLiteral("na"));
    VERIFY_SHOWS(m_window.get(), 21);
}

// The index counts from 0, one less than the entry in lookup_data(): "ka" is entry 6 there and
// index 5 here.
void TestSearch::saysTheKanaFound_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("index"); // -1: nothing found, nothing said

    QTest::newRow("ka") << "ka" << 5;
    QTest::newRow("shi") << "shi" << 11;
    QTest::newRow("w(o)") << "w(o)" << 44;
    QTest::newRow("n") << "n" << 45;
    QTest::newRow("blank frames") << "" << -1;
    QTest::newRow("no romaji") << "kar" << -1;
}

void TestSearch::saysTheKanaFound()
{
    QFETCH(QString, text);
    QFETCH(int, index);
    const FakePlayer &player = m_voice->player;
    // Typing alone must play nothing: a clip played here would make the list compared below longer
    // than expected.
    QTest::keyClicks(m_window->Edit(), text);

    // Either picture, and Return in the edit: each says the kana once.
    QTest::mouseClick(m_window->IraImg(), Qt::LeftButton);
    // The first click lands in the middle, this one near the bottom left corner of the 60 x 60
    // picture, so the picture must respond away from its centre too.
    QTest::mouseClick(m_window->KataImg(), Qt::LeftButton, {}, QPoint(2, 58));
    QTest::keyClick(m_window->Edit(), Qt::Key_Return);
    // Three copies of one clip name, one for each action; an empty list when nothing is found.
    const QStringList said = index >= 0 ? QStringList(3, kanaClip(index)) : QStringList();
    QCOMPARE(player.played, said);
    // The hand cursor is expected in every row, including those where the frames are blank and a
    // click says nothing.
    for (const ImageControl *picture : {m_window->IraImg(), m_window->KataImg()})
        QCOMPARE(picture->cursor().shape(), Qt::PointingHandCursor);
}

// Supplies main() with the application object the widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestSearch)
#include "tst_search.moc"
