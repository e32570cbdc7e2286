// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakeVoice.h"
#include "kana/GenLibsUnt.h"
#include "kana/KanaSounds.h"
#include "modes/ClassicModeUnt.h"
#include "pictures/NamedBitmaps.h"
#include "rules/KanaRandom.h"
#include "ui/FlatButton.h"
#include "ui/Gauge.h"
#include "ui/ImageControl.h"
#include "ui/ShadowLabel.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

using State = CardSchedule::State;

namespace {

Clock::TimePoint at(qint64 ms)
{
    return Clock::TimePoint(std::chrono::milliseconds(ms));
}

// Seeds the process generator so that the next card is the given entry.
void seedForCard(int number)
{
    for (unsigned seed = 0;; ++seed) {
        KanaRandom::seed(seed);
        if (KanaRandom::uniform(1, KanaCount) == number) {
            KanaRandom::seed(seed);
            return;
        }
    }
}

QString captionOf(const QWidget *widget)
{
    if (const auto *label = qobject_cast<const ShadowLabel *>(widget))
        return label->text();
    if (const auto *group = qobject_cast<const QGroupBox *>(widget))
        return group->title();
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    if (const auto *edit = qobject_cast<const QLineEdit *>(widget))
        return edit->text();
    if (const auto *spin = qobject_cast<const QSpinBox *>(widget))
        return spin->text();
    return {};
}

bool isBlack(QRgb pixel)
{
    return qRed(pixel) < 64 && qGreen(pixel) < 64 && qBlue(pixel) < 64;
}

int countPixels(const QImage &image, const QRect &area, bool black)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            count += isBlack(image.pixel(x, y)) == black;
    }
    return count;
}

// A Classic Mode window on a clock the test steps.  Its real timer may go
// off meanwhile, but finds nothing due until the test moves the clock.
struct Fixture
{
    explicit Fixture(Voice &voice = Voice::program())
    {
        window = new TClassicModeFrm(clock, voice);
        window->show();
        exposed = QTest::qWaitForWindowExposed(window);
    }
    ~Fixture() { delete window; }

    template<class T>
    T *get(const char *name) const
    {
        return window->findChild<T *>(QLatin1StringView(name));
    }
    ImageControl *iraImg() const { return get<ImageControl>("IraImg"); }
    ImageControl *kataImg() const { return get<ImageControl>("KataImg"); }
    QLineEdit *edit() const { return get<QLineEdit>("Edit"); }
    Gauge *gauge() const { return get<Gauge>("Gauge"); }
    QSpinBox *playTime() const { return get<QSpinBox>("QTime"); }

    void click(const char *button) const { QTest::mouseClick(get<FlatButton>(button), Qt::LeftButton); }
    // The timer goes off at time t.
    void fireAt(qint64 t)
    {
        clock.set(at(t));
        window->TGiocoTimer();
    }
    // Play at 0; the card comes at 1000.
    void firstCard()
    {
        clock.set(at(0));
        click("BGioca");
        fireAt(1000);
    }

    ManualClock clock;
    QPointer<TClassicModeFrm> window;
    bool exposed = false;
};

} // namespace

class TestClassicMode : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void window();
    void controls_data();
    void controls();
    void quizGroupHasItsOwnColour();
    void flatButtons();
    void opensStoppedAndBlank();
    void typedPlayTimeStaysInRange_data();
    void typedPlayTimeStaysInRange();
    void checkBoxes_data();
    void checkBoxes();
    void checkBoxChangeWaitsForTheNextCard();
    void romajiRevealed_data();
    void romajiRevealed();
    void stopDuringFillBlanksAtOnce();
    void closeDuringFillClosesAtOnce();
    void staysResponsiveDuringFill();

    void picturesSayTheCard();
    void eachKanaIsSaidAtTheReveal_data();
    void eachKanaIsSaidAtTheReveal();

    void oneSecondGaugeShowsNinths();
    void gaugeRange_data();
    void gaugeRange();
    void gaugePainting_data();
    void gaugePainting();
};

void TestClassicMode::window()
{
    Fixture f;
    QVERIFY(f.exposed);
    QCOMPARE(f.window->objectName(), QStringLiteral("ClassicModeFrm"));
    QCOMPARE(f.window->windowTitle(), QStringLiteral("Torvelin - Classic Mode"));
    // Outer 366 x 211 on a classic sizing frame.
    QCOMPARE(f.window->size(), QSize(358, 184));
    QCOMPARE(f.window->pos(), QPoint(223, 230));
    QVERIFY(f.window->minimumSize() != f.window->maximumSize()); // resizable
    QCOMPARE(f.window->font().pixelSize(), 11);
    QVERIFY(!f.window->font().bold());
}

void TestClassicMode::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("accessibleName"); // null: as Qt names it

    const QString window = QStringLiteral("ClassicModeFrm");
    const QString group = QStringLiteral("QuizGrp");
    const QString asQt;
    QTest::newRow("Panel1") << "Panel1" << window << QRect(40, 8, 62, 62) << "" << 11 << false << asQt;
    QTest::newRow("IraImg") << "IraImg" << "Panel1" << QRect(1, 1, 60, 60) << "" << 11 << false << "blank";
    QTest::newRow("Panel2") << "Panel2" << window << QRect(259, 8, 62, 62) << "" << 11 << false << asQt;
    QTest::newRow("KataImg") << "KataImg" << "Panel2" << QRect(1, 1, 60, 60) << "" << 11 << false << "blank";
    QTest::newRow("Label1") << "Label1" << window << QRect(151, 32, 58, 16) << "Romanji" << 13 << true << asQt;
    QTest::newRow("Edit") << "Edit" << window << QRect(144, 56, 73, 21) << "" << 11 << false << "Romanji";
    QTest::newRow("ChkHira") << "ChkHira" << window << QRect(33, 78, 14, 14) << "" << 11 << false << "Hiragana";
    QTest::newRow("Label3") << "Label3" << window << QRect(56, 78, 52, 13) << "Hiragana" << 11 << true << asQt;
    QTest::newRow("ChkKata") << "ChkKata" << window << QRect(252, 78, 14, 14) << "" << 11 << false << "Katakana";
    QTest::newRow("Label4") << "Label4" << window << QRect(275, 78, 55, 13) << "Katakana" << 11 << true << asQt;
    QTest::newRow("Bevel1") << "Bevel1" << window << QRect(8, 96, 345, 2) << "" << 11 << false << asQt;
    QTest::newRow("QuizGrp") << "QuizGrp" << window << QRect(16, 104, 329, 73) << "Quiz option" << 11 << true
                             << "Quiz option";
    QTest::newRow("Label2") << "Label2" << group << QRect(33, 22, 52, 13) << "Play time" << 11 << true << asQt;
    QTest::newRow("QTime") << "QTime" << group << QRect(32, 35, 57, 22) << "1" << 11 << true << "Play time";
    QTest::newRow("Gauge") << "Gauge" << group << QRect(104, 16, 129, 49) << "" << 11 << true << asQt;
    QTest::newRow("BGioca") << "BGioca" << group << QRect(248, 18, 57, 20) << "Play" << 11 << true << "Play";
    QTest::newRow("BStop") << "BStop" << group << QRect(248, 43, 57, 20) << "Stop" << 11 << true << "Stop";
}

void TestClassicMode::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    QFETCH(QString, accessibleName);

    Fixture f;
    auto *widget = f.window->findChild<QWidget *>(name);
    QVERIFY(widget);
    QCOMPARE(widget->parentWidget()->objectName(), parent);
    if (qobject_cast<ShadowLabel *>(widget)) {
        // A label grows to the right when the desktop's font is wider.
        QCOMPARE(widget->pos(), geometry.topLeft());
        QVERIFY(widget->width() >= geometry.width());
        QVERIFY(widget->height() >= geometry.height());
    } else {
        QCOMPARE(widget->geometry(), geometry);
    }
    QVERIFY(widget->isVisible());
    QCOMPARE(captionOf(widget), caption);
    QCOMPARE(widget->font().pixelSize(), pixelSize);
    QCOMPARE(widget->font().bold(), bold);
    if (!accessibleName.isNull())
        QCOMPARE(widget->accessibleName(), accessibleName);
}

void TestClassicMode::quizGroupHasItsOwnColour()
{
    Fixture f;
    // A black wallpaper, so that only the group's own colour can be it.
    QImage black(8, 8, QImage::Format_RGB32);
    black.fill(Qt::black);
    f.window->setWallPaper(black);
    const QImage shot = f.window->grab().toImage();
    auto *group = f.get<QGroupBox>("QuizGrp");
    // Right of the caption, above the frame, and inside the frame around
    // the controls: the group's colour.
    for (const QPoint spot : {QPoint(group->width() - 10, 2), QPoint(20, 62)})
        QCOMPARE(QColor(shot.pixel(group->mapTo(f.window, spot))), QColor(226, 231, 241));
    // "Play time" is transparent on it.
    const QPoint labelCorner = f.get<ShadowLabel>("Label2")->mapTo(f.window, QPoint(0, 0));
    QCOMPARE(QColor(shot.pixel(labelCorner)), QColor(226, 231, 241));

    // The frame's top line runs through the caption, above the gauge (16 px
    // down) and the Play button (18 px), not through them.
    int frameTop = -1;
    for (int y = 0; y < group->height() && frameTop < 0; ++y) {
        if (QColor(shot.pixel(group->mapTo(f.window, QPoint(96, y)))) != QColor(226, 231, 241))
            frameTop = y;
    }
    QVERIFY2(frameTop >= 0 && frameTop < 16, qPrintable(QString::number(frameTop)));
}

void TestClassicMode::flatButtons()
{
    Fixture f;
    QApplication::setActiveWindow(f.window);
    QVERIFY(QTest::qWaitForWindowActive(f.window));
    QTRY_COMPARE(QApplication::focusWidget(), f.playTime());
    for (const char *name : {"BGioca", "BStop"}) {
        auto *button = f.get<FlatButton>(name);
        // The normal image of a strip of two 16 x 16 glyphs, 2 px from the caption.
        QCOMPARE(button->glyph().deviceIndependentSize().toSize(), QSize(16, 16));
        QCOMPARE(button->spacing(), 2);
        QCOMPARE(button->focusPolicy(), Qt::TabFocus); // Tab reaches it, a click does not
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), f.playTime());
    }
}

void TestClassicMode::opensStoppedAndBlank()
{
    Fixture f;
    const QImage empty = namedBitmap(u"empty");
    QCOMPARE(f.iraImg()->picture(), empty);
    QCOMPARE(f.kataImg()->picture(), empty);
    QCOMPARE(f.edit()->text(), QString());
    QVERIFY(f.edit()->isReadOnly());
    QCOMPARE(f.gauge()->percentDone(), 0);
    QCOMPARE(f.gauge()->accessibleDescription(), QStringLiteral("0%"));
    QCOMPARE(f.playTime()->value(), 1);
    QCOMPARE(f.playTime()->minimum(), 1);
    QCOMPARE(f.playTime()->maximum(), 15);
    QCOMPARE(f.playTime()->singleStep(), 1);
    QVERIFY(f.get<QCheckBox>("ChkHira")->isChecked());
    QVERIFY(f.get<QCheckBox>("ChkKata")->isChecked());
    QVERIFY(f.get<QGroupBox>("QuizGrp")->isEnabled());
    QCOMPARE(f.window->schedule().state(), State::Stopped);
    QVERIFY(!f.get<QTimer>("TGioco")->isActive());
}

void TestClassicMode::typedPlayTimeStaysInRange_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("pasted");
    QTest::addColumn<int>("taken");
    QTest::addColumn<int>("refused");

    // Typed (or pasted) over the whole text "7"; the next card takes what
    // the box holds at once, and leaving the box shows that value.  A whole
    // number is clamped into 1 to 15; anything else reads as 1.
    const QString decimalPoint = QLocale().decimalPoint();
    QTest::newRow("emptied") << "" << false << 1 << 0;
    QTest::newRow("0") << "0" << false << 1 << 0;
    QTest::newRow("20") << "20" << false << 15 << 0;
    QTest::newRow("-5") << "-5" << false << 1 << 0;
    QTest::newRow("1.5") << "1" + decimalPoint + "5" << false << 1 << 0;
    QTest::newRow("sign only") << "+" << false << 1 << 0;
    QTest::newRow("15") << "15" << false << 15 << 0;
    QTest::newRow("012") << "012" << false << 12 << 0;
    // Letters are refused one by one, so the selected "7" stays.
    QTest::newRow("abc") << "abc" << false << 7 << 3;
    QTest::newRow("1,000 digits pasted") << QString(1000, u'9') << true << 15 << 0;
    QTest::newRow("pasted with letters") << "12ab" << true << 7 << 1;
}

void TestClassicMode::typedPlayTimeStaysInRange()
{
    QFETCH(QString, typed);
    QFETCH(bool, pasted);
    QFETCH(int, taken);
    QFETCH(int, refused);

    Fixture f;
    QApplication::setActiveWindow(f.window);
    QVERIFY(QTest::qWaitForWindowActive(f.window));
    QSpinBox *spin = f.playTime();
    auto *edit = spin->findChild<QLineEdit *>();
    QVERIFY(edit);
    QSignalSpy refusals(edit, &QLineEdit::inputRejected);
    spin->setValue(7);
    spin->setFocus();
    spin->selectAll();
    if (typed.isEmpty()) {
        QTest::keyClick(spin, Qt::Key_Delete);
    } else if (pasted) {
        QApplication::clipboard()->setText(typed);
        QTest::keyClick(spin, Qt::Key_V, Qt::ControlModifier);
    } else {
        QTest::keyClicks(spin, typed);
    }
    QCOMPARE(refusals.size(), refused);

    // Play does not take the focus, so the card reads the spin box while
    // the typed text is still in it.
    f.firstCard();
    QCOMPARE(f.window->schedule().card().playTime, taken);
    QCOMPARE(f.gauge()->maximum(), taken * 10);

    f.get<QCheckBox>("ChkHira")->setFocus();
    QCOMPARE(spin->value(), taken);
    QCOMPARE(spin->text(), QString::number(taken));
}

void TestClassicMode::checkBoxes_data()
{
    QTest::addColumn<bool>("hira");
    QTest::addColumn<bool>("kata");

    QTest::newRow("both") << true << true;
    QTest::newRow("hiragana only") << true << false;
    QTest::newRow("katakana only") << false << true;
    QTest::newRow("neither") << false << false;
}

void TestClassicMode::checkBoxes()
{
    QFETCH(bool, hira);
    QFETCH(bool, kata);

    Fixture f;
    f.get<QCheckBox>("ChkHira")->setChecked(hira);
    f.get<QCheckBox>("ChkKata")->setChecked(kata);
    f.firstCard();

    const QImage empty = namedBitmap(u"empty");
    const QList<std::pair<ImageControl *, bool>> sides{{f.iraImg(), hira}, {f.kataImg(), kata}};
    for (const auto &[image, ticked] : sides) {
        if (ticked) {
            // A drawn kana: 60 x 60, and no longer the blank picture.
            QCOMPARE(image->picture().size(), QSize(60, 60));
            QVERIFY(image->picture() != empty);
        } else {
            QCOMPARE(image->picture(), empty);
            QCOMPARE(image->accessibleName(), QStringLiteral("blank"));
        }
    }

    // With or without pictures, the gauge fills and the romaji comes.
    f.fireAt(1900);
    QCOMPARE(f.gauge()->percentDone(), 100);
    QCOMPARE(f.edit()->text(), QString());
    f.fireAt(2000);
    QCOMPARE(f.edit()->text(), romajiText(KanaRomaji, f.window->card().number - 1));
}

void TestClassicMode::checkBoxChangeWaitsForTheNextCard()
{
    Fixture f;
    f.firstCard();
    const QImage shown = f.iraImg()->picture();
    f.fireAt(1500);
    f.get<QCheckBox>("ChkHira")->setChecked(false);
    f.fireAt(2000);
    QCOMPARE(f.iraImg()->picture(), shown);
    f.fireAt(4000);
    QCOMPARE(f.iraImg()->picture(), namedBitmap(u"empty"));
    QCOMPARE(f.kataImg()->picture().size(), QSize(60, 60));
}

void TestClassicMode::romajiRevealed_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("romaji");
    QTest::addColumn<QString>("spoken"); // how a screen reader names the pictures

    QTest::newRow("a") << 1 << "a" << "a";
    QTest::newRow("shi") << 12 << "shi" << "shi";
    QTest::newRow("w(o), not wo") << 45 << "w(o)" << "wo";
    QTest::newRow("n") << 46 << "n" << "n";
}

void TestClassicMode::romajiRevealed()
{
    QFETCH(int, entry);
    QFETCH(QString, romaji);
    QFETCH(QString, spoken);

    Fixture f;
    seedForCard(entry);
    f.firstCard();
    QCOMPARE(f.window->card().number, entry);
    // A screen reader hears the kana no sooner than the romaji shows.
    QCOMPARE(f.iraImg()->accessibleName(), QStringLiteral("the hiragana to read"));
    QCOMPARE(f.kataImg()->accessibleName(), QStringLiteral("the katakana to read"));
    f.fireAt(1999);
    QCOMPARE(f.edit()->text(), QString());
    QCOMPARE(f.iraImg()->accessibleName(), QStringLiteral("the hiragana to read"));
    f.fireAt(2000);
    QCOMPARE(f.edit()->text(), romaji);
    QCOMPARE(f.iraImg()->accessibleName(), QStringLiteral("hiragana ") + spoken);
    QCOMPARE(f.kataImg()->accessibleName(), QStringLiteral("katakana ") + spoken);
    // The next card clears it before anything else.
    f.fireAt(4000);
    QCOMPARE(f.edit()->text(), QString());
}

void TestClassicMode::stopDuringFillBlanksAtOnce()
{
    Fixture f;
    f.get<QSpinBox>("QTime")->setValue(3);
    f.firstCard();
    f.fireAt(1700);
    const int progress = f.gauge()->progress();
    QCOMPARE(progress, 8);

    f.click("BStop");
    const QImage empty = namedBitmap(u"empty");
    QCOMPARE(f.iraImg()->picture(), empty);
    QCOMPARE(f.kataImg()->picture(), empty);
    QCOMPARE(f.edit()->text(), QString());
    QVERIFY(!f.get<QTimer>("TGioco")->isActive());

    // Nothing more: no step, no reveal, no card; the gauge stays.
    f.fireAt(60'000);
    QCOMPARE(f.gauge()->progress(), progress);
    QCOMPARE(f.edit()->text(), QString());
    QCOMPARE(f.iraImg()->picture(), empty);

    // Play again, now for one second: the next card's gauge starts empty and
    // fills in its own steps, whatever the stopped one showed.
    f.get<QSpinBox>("QTime")->setValue(1);
    f.click("BGioca");
    f.fireAt(61'000);
    QCOMPARE(f.gauge()->percentDone(), 0);
    f.fireAt(61'100);
    QCOMPARE(f.gauge()->percentDone(), 11);
    QCOMPARE(f.gauge()->maximum(), 10);
}

void TestClassicMode::closeDuringFillClosesAtOnce()
{
    Fixture f;
    f.firstCard();
    f.fireAt(1300);
    QVERIFY(f.window->close());
    QVERIFY(!f.window->isVisible());
    QVERIFY(!f.window->schedule().nextDeadline());
    QVERIFY(!f.get<QTimer>("TGioco")->isActive());
    // The window frees itself.
    QTRY_VERIFY(f.window.isNull());
}

void TestClassicMode::staysResponsiveDuringFill()
{
    // On the real clock: the test's own event loop must keep running while
    // a 15 s card fills.
    QPointer<TClassicModeFrm> window = new TClassicModeFrm;
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto *gauge = window->findChild<Gauge *>(QStringLiteral("Gauge"));
    auto *edit = window->findChild<QLineEdit *>(QStringLiteral("Edit"));
    window->findChild<QSpinBox *>(QStringLiteral("QTime"))->setValue(15);
    QTest::mouseClick(window->findChild<FlatButton *>(QStringLiteral("BGioca")), Qt::LeftButton);

    QTRY_VERIFY(gauge->progress() >= 3);
    QCOMPARE(window->schedule().state(), State::Filling);
    QCOMPARE(edit->text(), QString());

    QTest::mouseClick(window->findChild<FlatButton *>(QStringLiteral("BStop")), Qt::LeftButton);
    const int progress = gauge->progress();
    QCOMPARE(window->findChild<ImageControl *>(QStringLiteral("IraImg"))->accessibleName(), QStringLiteral("blank"));
    QCOMPARE(window->findChild<ImageControl *>(QStringLiteral("KataImg"))->accessibleName(), QStringLiteral("blank"));
    QCOMPARE(window->schedule().state(), State::Stopped);
    QVERIFY(!window->findChild<QTimer *>(QStringLiteral("TGioco"))->isActive());
    QCOMPARE(gauge->progress(), progress);
    delete window;
}

void TestClassicMode::oneSecondGaugeShowsNinths()
{
    // A one-second card fills its gauge in nine steps of 100 ms, so every
    // step shows in the percentage.
    Fixture f;
    f.firstCard();
    QList<int> percentages{f.gauge()->percentDone()};
    for (qint64 t = 1100; t < 2000; t += 100) {
        f.fireAt(t);
        percentages.append(f.gauge()->percentDone());
    }
    QCOMPARE(percentages, (QList<int>{0, 11, 22, 33, 44, 55, 66, 77, 88, 100}));
}

void TestClassicMode::gaugeRange_data()
{
    QTest::addColumn<QStringList>("steps"); // "min N", "max N", "progress N", in order
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("progress");
    QTest::addColumn<int>("percent");

    QTest::newRow("new gauge") << QStringList{} << 0 << 100 << 0 << 0;
    QTest::newRow("progress above the maximum") << QStringList{"progress 150"} << 0 << 100 << 100 << 100;
    QTest::newRow("progress below the minimum") << QStringList{"progress -5"} << 0 << 100 << 0 << 0;
    QTest::newRow("new minimum pulls progress up") << QStringList{"progress 10", "min 20"} << 20 << 100 << 20 << 0;
    QTest::newRow("new maximum pulls progress down") << QStringList{"progress 80", "max 50"} << 0 << 50 << 50 << 100;
    QTest::newRow("minimum above the maximum") << QStringList{"min 150"} << 150 << 150 << 150 << 0;
    QTest::newRow("maximum below the minimum") << QStringList{"min 10", "max 5"} << 5 << 5 << 5 << 0;
    QTest::newRow("rounded down") << QStringList{"max 3", "progress 2"} << 0 << 3 << 2 << 66;
    QTest::newRow("a card begins after a full one")
            << QStringList{"min 1", "max 150", "progress 150", "min 1", "progress 1", "max 10"} << 1 << 10 << 1 << 0;
    QTest::newRow("one step of a 1 s card") << QStringList{"min 1", "max 10", "progress 2"} << 1 << 10 << 2 << 11;
    QTest::newRow("wide range") << QStringList{"min -2000000000", "max 2000000000", "progress 1000000000"}
                                << -2000000000 << 2000000000 << 1000000000 << 75;
}

void TestClassicMode::gaugeRange()
{
    QFETCH(QStringList, steps);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, progress);
    QFETCH(int, percent);

    Gauge gauge;
    for (const QString &step : steps) {
        const QStringList parts = step.split(QLatin1Char(' '));
        const int value = parts.at(1).toInt();
        if (parts.at(0) == QLatin1String("min"))
            gauge.setMinimum(value);
        else if (parts.at(0) == QLatin1String("max"))
            gauge.setMaximum(value);
        else
            gauge.setProgress(value);
    }
    QCOMPARE(gauge.minimum(), minimum);
    QCOMPARE(gauge.maximum(), maximum);
    QCOMPARE(gauge.progress(), progress);
    QCOMPARE(gauge.percentDone(), percent);
    QCOMPARE(gauge.accessibleDescription(), QStringLiteral("%1%").arg(percent));
}

void TestClassicMode::gaugePainting_data()
{
    QTest::addColumn<int>("percent");

    QTest::newRow("empty") << 0;
    // The bar's end runs through the text: each part of the text takes
    // the colour that reads over what is behind it.
    QTest::newRow("bar ends in the text, 40 %") << 40;
    QTest::newRow("half") << 50;
    QTest::newRow("bar ends in the text, 60 %") << 60;
    QTest::newRow("full") << 100;
}

void TestClassicMode::gaugePainting()
{
    QFETCH(int, percent);

    Gauge gauge;
    gauge.setFont(QFont(gauge.font().family(), -1, QFont::Bold));
    gauge.resize(129, 49);
    gauge.setProgress(percent);
    const QImage shot = gauge.grab().toImage();

    // A single black border.
    for (const QPoint corner : {QPoint(0, 0), QPoint(128, 0), QPoint(0, 48), QPoint(128, 48)})
        QVERIFY(isBlack(shot.pixel(corner)));
    // The bar: 127 inner pixels, percent of them black from the left.  The
    // edges away from the text in the middle are bar or background only.
    const int barEnd = 1 + 127 * percent / 100;
    const QRect top(1, 1, 127, 6);
    QCOMPARE(countPixels(shot, top, true), (barEnd - 1) * top.height());

    // The percentage in the middle reads over both parts: dark over the
    // background, light over the bar.
    const QRect middle(1, 12, 127, 25);
    const QRect barPart = middle.intersected(QRect(1, 0, barEnd - 1, 49));
    const QRect restPart = middle.intersected(QRect(barEnd, 0, 128 - barEnd, 49));
    if (percent > 0)
        QVERIFY(countPixels(shot, barPart, false) > 0);
    if (percent < 100)
        QVERIFY(countPixels(shot, restPart, true) > 0);
}

void TestClassicMode::picturesSayTheCard()
{
    FakeVoice voice;
    Fixture f(voice);
    const auto clickBoth = [&] {
        QTest::mouseClick(f.iraImg(), Qt::LeftButton);
        QTest::mouseClick(f.kataImg(), Qt::LeftButton);
    };
    // Blank before Play: nothing to say.
    clickBoth();
    QVERIFY(voice.player.played.isEmpty());

    seedForCard(12);
    f.firstCard();
    clickBoth();
    QCOMPARE(voice.player.played, QStringList(2, kanaClip(11)));
    // Its script unticked, a picture still says the card: the learner asks.
    f.get<QCheckBox>("ChkHira")->setChecked(false);
    seedForCard(6);
    f.fireAt(4000);
    QCOMPARE(f.window->card().number, 6);
    QTest::mouseClick(f.iraImg(), Qt::LeftButton);
    QCOMPARE(voice.player.played.last(), kanaClip(5));

    // Stopped, the pictures are blank again.
    f.click("BStop");
    voice.player.played.clear();
    clickBoth();
    QVERIFY(voice.player.played.isEmpty());
}

void TestClassicMode::eachKanaIsSaidAtTheReveal_data()
{
    QTest::addColumn<bool>("eachKana");
    QTest::newRow("say each kana on") << true;
    QTest::newRow("off") << false;
}

void TestClassicMode::eachKanaIsSaidAtTheReveal()
{
    QFETCH(bool, eachKana);
    FakeVoice voice;
    SayEachKana::run().set(eachKana);
    Fixture f(voice);
    seedForCard(46);
    f.firstCard();
    // Not when the card comes, nor while the gauge fills: the sound would
    // give the romaji away.
    f.fireAt(1500);
    QVERIFY(voice.player.played.isEmpty());
    f.fireAt(2000);
    QCOMPARE(voice.player.played, eachKana ? QStringList{kanaClip(45)} : QStringList());
    f.fireAt(4000);
    QCOMPARE(voice.player.played.size(), eachKana ? 1 : 0);
}

QTEST_MAIN(TestClassicMode)
#include "tst_classicmode.moc"
