// SPDX-License-Identifier: GPL-3.0-or-later
//
// Every window in every shipped language, opened through the main window's
// commands as a user opens them, with no caption cut: each label, button,
// check box and group box title has the room its text needs, inside its
// parent, and a caption that grew for a longer language runs into no other
// caption it kept clear of in English.  The windows are found by walking
// the main window's commands, so a window added behind a new command is
// checked without a word here; the run's review, opened from a drill, and the
// drill during its run are added by hand.  The Progress window shows kept
// progress, with cards of kana known and never answered.  Names of the
// program's own stay the same in every language, and Qt's own dialogs speak
// the language too.

#include "app/MainUnit.h"
#include "app/Translations.h"
#include "StoreFixture.h"
#include "modes/DrillReviewFrm.h"
#include "progress/ProgressFrm.h"
#include "progress/RecallCell.h"
#include "sqlstore/SqlProgressStore.h"
#include "store/ProgressKeeper.h"
#include "ui/FlatButton.h"
#include "ui/ImageControl.h"
#include "ui/ShadowLabel.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <map>
#include <memory>

namespace {

// A caption of a window: the widget and the text it shows.
struct Caption
{
    QWidget *widget;
    QString text;
};

QString captionOf(QWidget *widget)
{
    if (auto *label = qobject_cast<QLabel *>(widget))
        return label->text();
    if (auto *label = qobject_cast<ShadowLabel *>(widget))
        return label->text();
    if (auto *cell = qobject_cast<RecallCell *>(widget))
        return cell->figure();
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        return button->text();
    if (auto *box = qobject_cast<QGroupBox *>(widget))
        return box->title();
    return {};
}

QList<Caption> captionsOf(QWidget *window)
{
    QList<Caption> captions;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(window) || widget->isWindow())
            continue;
        if (const QString text = captionOf(widget); !text.isEmpty())
            captions.append({widget, text});
    }
    return captions;
}

int widestLine(const QFontMetrics &metrics, const QString &text)
{
    int widest = 0;
    for (const QString &line : text.split(u'\n'))
        widest = qMax(widest, metrics.horizontalAdvance(line));
    return widest;
}

// What is wrong with a caption's room, or nothing.
QString lackOfRoom(const Caption &caption)
{
    QWidget *widget = caption.widget;
    const QFontMetrics metrics = widget->fontMetrics();
    const int text = widestLine(metrics, caption.text);
    QSize needed;
    QSize room = widget->size();
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        // A picture shown over a label hides its caption whole, or not at
        // all: ends of a caption on both sides of a kana read as nonsense.
        const QRect drawn = metrics.boundingRect(label->contentsRect(), int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0),
                                                 caption.text);
        for (auto *picture : label->findChildren<ImageControl *>(Qt::FindDirectChildrenOnly)) {
            if (picture->isVisibleTo(label) && !picture->picture().isNull() && drawn.intersects(picture->geometry()))
                return QStringLiteral("shows behind the picture %1").arg(picture->objectName());
        }
        if (label->wordWrap()) {
            // A wrapped text needs the height of its lines at the width it has.
            needed = {0, label->heightForWidth(label->width())};
            // ... and no single word wider than that.
            for (const QString &word : caption.text.split(QRegularExpression(QStringLiteral("\\s+"))))
                needed.setWidth(qMax(needed.width(), metrics.horizontalAdvance(word) + 2 * label->frameWidth()));
        } else {
            needed = label->sizeHint();
            needed.setHeight(0); // the windows' labels are laid out one line high at the font's height
        }
    } else if (auto *cell = qobject_cast<RecallCell *>(widget)) {
        // The figure below the kana, in the font the card writes it in.
        const QFontMetrics figure(cell->figureFont());
        needed = {figure.horizontalAdvance(caption.text), figure.height()};
        room = cell->figureRect().size();
    } else if (auto *flat = qobject_cast<FlatButton *>(widget)) {
        // The caption beside or under the glyph, as the button paints them.
        const int glyph = flat->glyph().isNull() ? 0 : flat->glyph().deviceIndependentSize().toSize().width();
        switch (flat->glyphPlacement()) {
        case FlatButton::GlyphPlacement::Above:
            needed = {text, 0};
            break;
        case FlatButton::GlyphPlacement::LeftCentred:
            needed = {glyph + flat->spacing() + text, 0};
            break;
        case FlatButton::GlyphPlacement::LeftAtMargin:
            needed = {flat->margin() + glyph + flat->spacing() + text, 0};
            break;
        }
    } else if (auto *button = qobject_cast<QPushButton *>(widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        needed = {text + icon, 0};
        room = contents.size();
    } else if (qobject_cast<QCheckBox *>(widget) || qobject_cast<QRadioButton *>(widget)) {
        QStyleOptionButton option;
        option.initFrom(widget);
        const auto element = qobject_cast<QCheckBox *>(widget) ? QStyle::SE_CheckBoxContents
                                                                : QStyle::SE_RadioButtonContents;
        room = widget->style()->subElementRect(element, &option, widget).size();
        needed = {text, 0};
    } else if (qobject_cast<QGroupBox *>(widget)) {
        // The title stands in from the left edge and keeps a few pixels clear
        // of the frame's right end.
        needed = {text + 16, 0};
    } else {
        needed = widget->sizeHint();
    }
    if (needed.width() > room.width() || needed.height() > room.height()) {
        return QStringLiteral("needs %1 x %2, has %3 x %4")
                .arg(needed.width()).arg(needed.height()).arg(room.width()).arg(room.height());
    }
    if (QWidget *parent = widget->parentWidget(); !parent->rect().contains(widget->geometry()))
        return QStringLiteral("runs out of %1").arg(parent->objectName());
    return {};
}

QString nameOf(QWidget *widget)
{
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

// Captions of a window that overlap each other, by name.
QSet<QString> overlaps(const QList<Caption> &captions)
{
    QSet<QString> pairs;
    for (const Caption &a : captions) {
        for (const Caption &b : captions) {
            if (a.widget < b.widget && a.widget->parentWidget() == b.widget->parentWidget()
                && a.widget->geometry().intersects(b.widget->geometry())) {
                pairs.insert(nameOf(a.widget) + QStringLiteral(" and ") + nameOf(b.widget));
            }
        }
    }
    return pairs;
}

// Runs check on the window once it is on screen, then closes it, which ends
// the command's modal loop.
void whenShown(QWidget *window, std::function<void(QWidget *)> check)
{
    QTimer::singleShot(0, window, [window, check] {
        if (QTest::qWaitForWindowExposed(window))
            check(window);
        window->close();
    });
}

// The run's review from a drill that has had a few answers.
QWidget *reviewFrom(QWidget *drill)
{
    auto *start = drill->findChild<QPushButton *>(QStringLiteral("Reset"));
    if (!start)
        return nullptr;
    start->click();
    const QList<FlatButton *> answers = drill->findChildren<FlatButton *>();
    for (int i = 0; i < qMin(3, int(answers.size())); ++i)
        answers.at(i)->click();
    QKeyEvent key(QEvent::KeyPress, TDrillReviewFrm::Key.key(), TDrillReviewFrm::Key.keyboardModifiers());
    QCoreApplication::sendEvent(drill, &key);
    return drill->findChild<TDrillReviewFrm *>();
}

struct Seen
{
    QString title;
    QList<Caption> captions;
    QSet<QString> overlaps;
};

// Every window the main window's commands open, a drill during its run and
// its review, each looked at by see() while it is open, keyed by the
// command's name.
void walkWindows(ProgressKeeper &progress, const std::function<void(const QString &, QWidget *)> &see)
{
    TSimpleForm::World world;
    world.progress = &progress;
    TSimpleForm main(world);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    see(QStringLiteral("main"), &main);
    QString command;
    QObject::connect(&main, &TSimpleForm::windowLaunched, &main, [&](QWidget *window) {
        whenShown(window, [&](QWidget *shown) {
            see(command, shown);
            if (QWidget *review = reviewFrom(shown)) {
                review->hide();
                see(command + QStringLiteral(" run"), shown);
                review->show();
                QVERIFY(QTest::qWaitForWindowExposed(review));
                see(command + QStringLiteral(" review"), review);
                review->close();
            }
        });
    });
    for (QAction *action : main.findChildren<QAction *>()) {
        // Exit opens no window; a disabled item opens nothing yet.
        if (action->objectName() == u"Exit" || !action->isEnabled())
            continue;
        command = action->objectName();
        action->trigger();
        if (QMenu *menu = main.findChild<QMenu *>(); menu && menu->isVisible())
            menu->close();
    }
}

} // namespace

class TestCaptions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup() { Translations::speak({}); }
    void shippedLanguages();
    void nothingCut_data();
    void nothingCut();
    void qtDialogsSpeakTheLanguage();

private:
    QTemporaryDir m_dir;
    SqlProgressStore m_store;
    std::unique_ptr<ProgressKeeper> m_progress;
};

// Progress kept in the test's own folder: a few kana of each script
// answered, the others never.
void TestCaptions::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_progress = std::make_unique<ProgressKeeper>([this] { return &m_store; }, m_dir.filePath(QStringLiteral("progress.sqlite")),
                                                  [] { return StoreFixture::morning(); });
    QVERIFY(m_progress->keep());
    for (int n = 0; n < 12; ++n)
        m_progress->record(StoreFixture::answer(n, StoreFixture::morning() - (n + 1) * 60000));
}

void TestCaptions::shippedLanguages()
{
    QCOMPARE(Translations::shipped(), (QStringList{"de", "es", "fr", "it", "pt_BR"}));
}

void TestCaptions::nothingCut_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QString();
    for (const QString &language : Translations::shipped())
        QTest::newRow(qPrintable(language)) << language;
}

void TestCaptions::nothingCut()
{
    QFETCH(QString, language);

    std::map<QString, Seen> english;
    walkWindows(*m_progress, [&](const QString &command, QWidget *window) {
        english[command] = {window->windowTitle(), {}, overlaps(captionsOf(window))};
    });
    // The main window, every window its commands open, and the reviews.
    QVERIFY(english.size() > 8);
    QVERIFY(english.count(QStringLiteral("Simphira review")));
    QVERIFY(english.count(QStringLiteral("Simphira run")));
    QVERIFY(language.isEmpty() || Translations::speak(language));

    QStringList faults;
    int checked = 0;
    int translated = 0;
    QSet<bool> cardsSeen; // known, and never answered
    walkWindows(*m_progress, [&](const QString &command, QWidget *window) {
        const QList<Caption> captions = captionsOf(window);
        for (const Caption &caption : captions) {
            ++checked;
            if (auto *cell = qobject_cast<RecallCell *>(caption.widget))
                cardsSeen.insert(cell->isSeen());
            if (const QString lack = lackOfRoom(caption); !lack.isEmpty())
                faults.append(QStringLiteral("%1: %2 \"%3\" %4").arg(command, nameOf(caption.widget), caption.text, lack));
        }
        const Seen &before = english[command];
        for (const QString &pair : overlaps(captions) - before.overlaps)
            faults.append(QStringLiteral("%1: %2 run into each other").arg(command, pair));
        // The titles that name the windows themselves stay as they are.
        const QString title = window->windowTitle();
        if (title.startsWith(u"Simple") || title == u"Visualizzazione Tabelle" || title == u"Torvelin") {
            if (title != before.title)
                faults.append(QStringLiteral("%1: the title %2 became %3").arg(command, before.title, title));
        } else if (title != before.title) {
            ++translated;
        }
    });
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    QVERIFY(checked > 100);
    QCOMPARE(cardsSeen, (QSet<bool>{true, false}));
    // The language is spoken: the titles that are words are in it.
    QCOMPARE(translated > 0, !language.isEmpty());
}

// The file dialog the Progress window's Import opens, in German: Qt's own
// words come from Qt's translations, which the program loads beside its own.
void TestCaptions::qtDialogsSpeakTheLanguage()
{
    QVERIFY(Translations::speak(QStringLiteral("de")));
    TProgressFrm window(*m_progress);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QStringList buttons;
    QStringList labels;
    QTimer::singleShot(0, &window, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        for (QAbstractButton *button : dialog->findChild<QDialogButtonBox *>()->buttons())
            buttons.append(button->text());
        for (QLabel *label : dialog->findChildren<QLabel *>()) {
            if (label->isVisibleTo(dialog) && !label->text().isEmpty())
                labels.append(label->text());
        }
        dialog->reject();
    });
    window.findChild<QPushButton *>(QStringLiteral("Import"))->click();
    buttons.sort();
    QCOMPARE(buttons, (QStringList{QStringLiteral("&Öffnen"), QStringLiteral("Abbrechen")}));
    for (const char *english : {"Look in:", "File name:", "Files of type:"}) {
        QVERIFY2(!labels.contains(QLatin1StringView(english)), english);
    }
    QVERIFY2(labels.contains(QStringLiteral("Suchen in:")), qPrintable(labels.join(u'|')));
}

QTEST_MAIN(TestCaptions)
#include "tst_captions.moc"
