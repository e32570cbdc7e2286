// SPDX-License-Identifier: GPL-3.0-or-later
#include "kana/GenLibsUnt.h"
#include "pictures/KanaPictures.h"
#include "pictures/NamedBitmaps.h"
#include "ui/DrawKanaPicture.h"
#include "ui/ImageControl.h"

#include <QTest>

#include <set>

// Checks the kana tables, the row layout, romaji lookup, answer pools and picture drawing with Qt
// Test. Each function ending in _data fills a table of cases, and the runner calls the function of
// the same name once per case, which reads its columns back by name. Test columns carry a Table
// value, which the helper turns into the romaji array just before use. Entry numbers count from 1,
// while array indexes, lookup results and picture indexes count from 0. The drawing tests render
// into an ImageControl and then inspect its picture.
enum class Table { Kana, Hira, Kata };
// Lets test columns and QFETCH carry a Table as a meta-type. The macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(Table)

namespace {

const RomajiTable &table(Table t)
{
    switch (t) {
    case Table::Kana: return KanaRomaji;
    case Table::Hira: return HiraRomaji;
    case Table::Kata: return KataRomaji;
    }
    // The switch covers the three enumerators, so only a value cast from elsewhere gets here.
    return KanaRomaji;
}

// Row numbers count from 0, so rows({9}) ticks the wa row.
KanaRowSet rows(std::initializer_list<int> ticked)
{
    KanaRowSet set;
    for (int r : ticked)
        set.set(r);
    return set;
}

// Ignores alpha and allows no tolerance: an antialiased pixel of 254 counts as not white.
bool isWhite(QRgb pixel)
{
    return qRed(pixel) == 255 && qGreen(pixel) == 255 && qBlue(pixel) == 255;
}

// Counts device pixels, adding each comparison as 0 or 1. A null image has no pixels and gives 0,
// so a test that expects 0 must check the size as well.
int nonWhitePixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += !isWhite(image.pixel(x, y));
    }
    return count;
}

} // namespace

class TestCatalogue : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void spotEntries_data();
    void spotEntries();
    void tablesAreDistinctAndAgreeButAt45();
    void columns_data();
    void columns();
    void rowsCoverEveryEntryOnce();
    void lookup_data();
    void lookup();
    void pools_data();
    void pools();

    void drawIntoEmptyControl();
    void drawLeavesNoTrace_data();
    void drawLeavesNoTrace();
    void drawOutsideTheSetGivesWhite_data();
    void drawOutsideTheSetGivesWhite();
    void setsAreSharedAndComplete();
};

void TestCatalogue::spotEntries_data()
{
    QTest::addColumn<Table>("table");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("romaji");

    // The first pair is spelled out to fix the element type; the braced ones after it convert to
    // that type.
    for (const auto &[name, t] : {std::pair{"Kana", Table::Kana}, {"Hira", Table::Hira}, {"Kata", Table::Kata}}) {
        QTest::addRow("%s 1", name) << t << 1 << "a";
        QTest::addRow("%s 6", name) << t << 6 << "ka";
        QTest::addRow("%s 12", name) << t << 12 << "shi";
        QTest::addRow("%s 18", name) << t << 18 << "tsu";
        QTest::addRow("%s 28", name) << t << 28 << "fu";
        QTest::addRow("%s 44", name) << t << 44 << "wa";
        // Entry 45 is the one whose spelling depends on the table.
        QTest::addRow("%s 45", name) << t << 45 << (t == Table::Kana ? "w(o)" : "wo");
        QTest::addRow("%s 46", name) << t << 46 << "n";
    }
}

void TestCatalogue::spotEntries()
{
    QFETCH(Table, table);
    QFETCH(int, n);
    QFETCH(QString, romaji);
    // The fetched variable hides the helper of the same name, hence the leading colons. Entry n
    // sits at index n - 1.
    QCOMPARE(romajiText(::table(table), n - 1), romaji);
}

void TestCatalogue::tablesAreDistinctAndAgreeButAt45()
{
    for (const RomajiTable *t : {&KanaRomaji, &HiraRomaji, &KataRomaji}) {
        // A set drops repeats, so a size of KanaCount proves that no romaji occurs twice in the
        // table.
        const std::set<std::string_view> distinct(t->begin(), t->end());
        QCOMPARE(int(distinct.size()), KanaCount);
    }
    for (int i = 0; i < KanaCount; ++i) {
        QCOMPARE(HiraRomaji[i], KataRomaji[i]);
        // Equality must hold exactly when i is not 44, so an extra difference fails, and so does a
        // missing one at entry 45.
        QCOMPARE(KanaRomaji[i] == HiraRomaji[i], i != 44);
    }
}

void TestCatalogue::columns_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("place");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("hiragana");
    QTest::addColumn<QString>("katakana");

    QTest::newRow("a") << 1 << 0 << 1 << 0 << QString::fromUtf8("あ") << QString::fromUtf8("ア");
    QTest::newRow("ki") << 7 << 1 << 2 << 1 << QString::fromUtf8("き") << QString::fromUtf8("キ");
    // Place counts from 1 within the row, column from 0 across the five vowels. Ya, yu and yo have
    // places 1, 2 and 3 but columns 0, 2 and 4, because the row has gaps.
    QTest::newRow("ya") << 36 << 7 << 1 << 0 << QString::fromUtf8("や") << QString::fromUtf8("ヤ");
    QTest::newRow("yu") << 37 << 7 << 2 << 2 << QString::fromUtf8("ゆ") << QString::fromUtf8("ユ");
    QTest::newRow("yo") << 38 << 7 << 3 << 4 << QString::fromUtf8("よ") << QString::fromUtf8("ヨ");
    QTest::newRow("ro") << 43 << 8 << 5 << 4 << QString::fromUtf8("ろ") << QString::fromUtf8("ロ");
    QTest::newRow("wo") << 45 << 9 << 2 << 4 << QString::fromUtf8("を") << QString::fromUtf8("ヲ");
    QTest::newRow("n") << 46 << 10 << 1 << 0 << QString::fromUtf8("ん") << QString::fromUtf8("ン");
}

void TestCatalogue::columns()
{
    QFETCH(int, n);
    QFETCH(int, row);
    QFETCH(int, place);
    QFETCH(int, column);
    QFETCH(QString, hiragana);
    QFETCH(QString, katakana);

    const KanaEntry &entry = KanaEntries[n - 1];
    QCOMPARE(entry.row, row);
    QCOMPARE(entry.placeInRow, place);
    QCOMPARE(entry.column, column);
    QCOMPARE(QString(QChar(entry.hiragana)), hiragana);
    QCOMPARE(QString(QChar(entry.katakana)), katakana);
}

void TestCatalogue::rowsCoverEveryEntryOnce()
{
    // The number at which the coming row must begin. Row 7 runs from 36 to 38, so row 8 must begin
    // at 39; a gap or an overlap fails at the row where it occurs.
    int next = 1;
    for (int r = 0; r < KanaRowCount; ++r) {
        const KanaRow &row = KanaRows[r];
        QCOMPARE(row.first, next);
        QCOMPARE(row.last - row.first + 1, row.size);
        QCOMPARE(QString::fromLatin1(row.box), QStringLiteral("CB%1").arg(r));
        // A row is named after its first entry, as spelled in KanaRomaji.
        QCOMPARE(KanaRomaji[row.first - 1], row.name);
        for (int n = row.first; n <= row.last; ++n)
            QCOMPARE(KanaEntries[n - 1].row, r);
        next = row.last + 1;
    }
    // Catches a last row that ends early or late, which the checks inside the loop would let
    // through.
    QCOMPARE(next, KanaCount + 1);
}

void TestCatalogue::lookup_data()
{
    QTest::addColumn<Table>("table");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("index");

    for (const auto &[name, t] : {std::pair{"Kana", Table::Kana}, {"Hira", Table::Hira}, {"Kata", Table::Kata}}) {
        // Ka is entry 6, so its index is 5. A miss gives -1, and matching is exact: case, spaces
        // and partial text all count.
        QTest::addRow("%s: ka", name) << t << "ka" << 5;
        QTest::addRow("%s: capital Ka", name) << t << "Ka" << -1;
        QTest::addRow("%s: k alone", name) << t << "k" << -1;
        QTest::addRow("%s: space before", name) << t << " ka" << -1;
        QTest::addRow("%s: space after", name) << t << "ka " << -1;
        QTest::addRow("%s: empty", name) << t << "" << -1;
        QTest::addRow("%s: n", name) << t << "n" << 45;
        QTest::addRow("%s: na", name) << t << "na" << 20;
        QTest::addRow("%s: nn", name) << t << "nn" << -1;
        QTest::addRow("%s: w(o)", name) << t << "w(o)" << (t == Table::Kana ? 44 : -1);
        QTest::addRow("%s: wo", name) << t << "wo" << (t == Table::Kana ? -1 : 44);
        // The explicit length of 3 keeps the NUL in the string; a comparison that stopped at the
        // NUL would wrongly find "ka".
        QTest::addRow("%s: ka with a NUL after", name) << t << QString::fromUtf16(u"ka\0", 3) << -1;
    }
}

void TestCatalogue::lookup()
{
    QFETCH(Table, table);
    QFETCH(QString, text);
    QFETCH(int, index);
    QCOMPARE(findRomaji(::table(table), text), index);
}

void TestCatalogue::pools_data()
{
    QTest::addColumn<KanaRowSet>("ticked");
    QTest::addColumn<QStringList>("pool");

    // Written out, so that a row cut short or run on into the next shows.
    // The drills' own pool tests take other rows.
    QTest::newRow("a alone") << rows({0}) << QStringList{"a", "i", "u", "e", "o"};
    QTest::newRow("wa alone, in the drills' spelling") << rows({9}) << QStringList{"wa", "wo"};
    QTest::newRow("ma and ra, either side of ya")
            << rows({6, 8}) << QStringList{"ma", "mi", "mu", "me", "mo", "ra", "ri", "ru", "re", "ro"};
    // The rows are ticked in reverse here, yet the pool must follow row order.
    QTest::newRow("n and a, in row order") << rows({10, 0}) << QStringList{"a", "i", "u", "e", "o", "n"};
    QTest::newRow("every row but a and n")
            << rows({1, 2, 3, 4, 5, 6, 7, 8, 9})
            << QStringList{"ka", "ki", "ku", "ke", "ko", "sa", "shi", "su", "se", "so", "ta", "chi", "tsu", "te",
                           "to", "na", "ni", "nu", "ne", "no", "ha", "hi", "fu", "he", "ho", "ma", "mi", "mu",
                           "me", "mo", "ya", "yu", "yo", "ra", "ri", "ru", "re", "ro", "wa", "wo"};
}

void TestCatalogue::pools()
{
    QFETCH(KanaRowSet, ticked);
    QFETCH(QStringList, pool);
    // KanaRomaji is left out because the expected pools spell "wo", which that table does not
    // contain.
    for (const RomajiTable *t : {&HiraRomaji, &KataRomaji}) {
        const QStringList built = answerPool(*t, ticked);
        QCOMPARE(built, pool);
        for (const QString &romaji : built)
            QVERIFY(findRomaji(*t, romaji) >= 0);
    }
}

void TestCatalogue::drawIntoEmptyControl()
{
    ImageControl image;
    QVERIFY(image.picture().isNull());
    DrawKanaPicture(KanaPictureSet::hiragana(), 0, &image);
    const QImage shown = image.picture();
    // Measured in device-independent units, since a scaled display may give the picture more
    // pixels than 60 x 60.
    QCOMPARE(shown.deviceIndependentSize().toSize(), QSize(60, 60));
    QVERIFY(isWhite(shown.pixel(0, 0)));
    QVERIFY(nonWhitePixels(shown) > 100);
    QCOMPARE(image.accessibleName(), QStringLiteral("hiragana a"));
}

void TestCatalogue::drawLeavesNoTrace_data()
{
    QTest::addColumn<QImage>("before");

    ImageControl scratch;
    DrawKanaPicture(KanaPictureSet::katakana(), 5, &scratch);
    QTest::newRow("after the blank picture") << namedBitmap(u"empty");
    QTest::newRow("after another kana") << scratch.picture();
    // This constructor leaves the pixels uninitialised; the test fills them before use. The
    // picture exceeds 60 x 60 both ways, so leftovers at the right or bottom would show.
    QTest::newRow("after a larger picture") << QImage(QSize(136, 120), QImage::Format_RGB32);
}

void TestCatalogue::drawLeavesNoTrace()
{
    QFETCH(QImage, before);
    // QImage shares its data until written to, so the fill detaches this copy and leaves the
    // source picture alone.
    before.fill(Qt::red); // anything that survives shows up as red
    ImageControl fresh;
    DrawKanaPicture(KanaPictureSet::hiragana(), 0, &fresh);

    ImageControl reused;
    reused.setPicture(before, QString());
    DrawKanaPicture(KanaPictureSet::hiragana(), 0, &reused);
    // Image equality covers size as well as pixels, so an old picture's larger size would fail
    // too.
    QCOMPARE(reused.picture(), fresh.picture());
}

void TestCatalogue::drawOutsideTheSetGivesWhite_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("-1") << -1;
    // The first index past the end, as the set holds 0 to 45.
    QTest::newRow("46") << 46;
    QTest::newRow("very large") << (1 << 30);
}

void TestCatalogue::drawOutsideTheSetGivesWhite()
{
    QFETCH(int, index);
    ImageControl image;
    // A real kana goes in first, so that the white must come from the second draw and not from an
    // untouched control.
    DrawKanaPicture(KanaPictureSet::katakana(), 3, &image);
    DrawKanaPicture(KanaPictureSet::katakana(), index, &image);
    QCOMPARE(image.picture().size(), QSize(60, 60));
    QCOMPARE(nonWhitePixels(image.picture()), 0);
    QCOMPARE(image.accessibleName(), QStringLiteral("blank"));
}

void TestCatalogue::setsAreSharedAndComplete()
{
    // Compares addresses: repeated calls must return the same object.
    QCOMPARE(&KanaPictureSet::hiragana(), &KanaPictureSet::hiragana());
    QVERIFY(&KanaPictureSet::hiragana() != &KanaPictureSet::katakana());
    for (const KanaPictureSet *set : {&KanaPictureSet::hiragana(), &KanaPictureSet::katakana()}) {
        QCOMPARE(set->count(), 46);
        for (int i = 0; i < KanaCount; ++i)
            QCOMPARE(set->picture(i).deviceIndependentSize().toSize(), QSize(60, 60));
        // The set itself answers an index past its end with a null image; the white 60 x 60
        // picture comes from DrawKanaPicture.
        QVERIFY(set->picture(46).isNull());
    }
}

// Supplies main with the application object that widgets need. The moc include after it is
// required because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
