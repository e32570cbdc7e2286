// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds in the program's windows, read through Qt's
// accessibility interfaces the way assistive technology reads them: the tree
// under each window, the role and name of every control, the actions it
// offers, and the events that tell the reader a name or value has changed.
#include "ProgramWindows.h"

#include "app/Startup.h"
#include "kana/GenLibsUnt.h"
#include "modes/DrillAnswerPad.h"
#include "modes/DrillReviewFrm.h"
#include "modes/SimpleDrillFrm.h"
#include "rules/DrillState.h"
#include "ui/Gauge.h"
#include "ui/ImageControl.h"
#include "writing/PracticeSquare.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QLabel>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>

Q_DECLARE_METATYPE(QAccessible::Role)

namespace {

QAccessibleInterface *accessibleOf(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

QString nameOf(QObject *object)
{
    QAccessibleInterface *iface = accessibleOf(object);
    return iface ? iface->text(QAccessible::Name) : QStringLiteral("<no interface>");
}

// Everything below root in the accessible tree, depth first, as a reader
// walks it.
QList<QAccessibleInterface *> descendants(QAccessibleInterface *root)
{
    QList<QAccessibleInterface *> found;
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface *child = root->child(i);
        if (!child)
            continue;
        found.append(child);
        found.append(descendants(child));
    }
    return found;
}

QAccessibleInterface *findByName(QAccessibleInterface *root, QAccessible::Role role, const QString &name)
{
    for (QAccessibleInterface *iface : descendants(root)) {
        if (iface->role() == role && iface->text(QAccessible::Name) == name)
            return iface;
    }
    return nullptr;
}

// The controls a user acts on or reads a value from.
bool isControl(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Button:
    case QAccessible::ButtonMenu:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::Graphic:
    case QAccessible::ProgressBar:
        return true;
    default:
        return false;
    }
}

// A name a person would say: not an identifier run together from words
// ("SimpleHiraModeFrm"), and no parentheses a reader spells out ("w(o)").
bool speakable(const QString &name)
{
    static const QRegularExpression identifier(QStringLiteral("[a-z][A-Z]|[()_]"));
    return !name.trimmed().isEmpty() && !identifier.match(name).hasMatch();
}

// What is wrong with the name a reader hears for an element: none for a
// control, or one no person would say.  Empty when nothing is.
QString namingFault(QAccessibleInterface *iface)
{
    const QString spoken = iface->text(QAccessible::Name);
    const QString where = iface->object()->objectName();
    if (isControl(iface->role()) && spoken.isEmpty())
        return where + QLatin1String(" has no name");
    if (!spoken.isEmpty() && !speakable(spoken))
        return where + QLatin1String(" is named '") + spoken + u'\'';
    return {};
}

bool hasPress(QAccessibleInterface *iface)
{
    QAccessibleActionInterface *actions = iface->actionInterface();
    return actions && actions->actionNames().contains(QAccessibleActionInterface::pressAction());
}

void press(QAccessibleInterface *iface)
{
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// What assistive technology was told, in order.
struct Told
{
    QPointer<QObject> object;
    QAccessible::Event type;
};
QList<Told> told;

void recordEvent(QAccessibleEvent *event)
{
    told.append({event->object(), event->type()});
}

// Whether a reader was told of a change of the object since the log was last
// cleared.  Qt tells assistive technology of changes only while one listens:
// never on the offscreen platform, always in the AT-SPI session that
// tst_accessibility_atspi runs these tests in.
bool readerWasTold(QObject *object, QAccessible::Event type)
{
    if (!QAccessible::isActive())
        return true;
    return std::any_of(told.cbegin(), told.cend(), [object, type](const Told &t) {
        return t.object == object && t.type == type;
    });
}

// Whether a reader, told of both objects' new names, was told of first's
// last change before second's.  Offscreen, where no reader is told anything,
// the order cannot be seen, and is taken as right.
bool readerWasToldFirst(QObject *first, QObject *second)
{
    if (!QAccessible::isActive())
        return true;
    const auto lastNameChange = [](QObject *object) {
        for (qsizetype k = told.size() - 1; k >= 0; --k) {
            if (told.at(k).object == object && told.at(k).type == QAccessible::NameChanged)
                return k;
        }
        return qsizetype(-1);
    };
    const qsizetype firstAt = lastNameChange(first);
    const qsizetype secondAt = lastNameChange(second);
    return firstAt >= 0 && secondAt >= 0 && firstAt < secondAt;
}

// Answers the katakana hint's "si" box, which runs a loop of its own.
class BoxCloser : public QObject
{
public:
    BoxCloser()
    {
        connect(&m_poll, &QTimer::timeout, this, [] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                box->accept();
        });
        m_poll.start(20);
    }

private:
    QTimer m_poll;
};

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();

    void everyControlIsNamed_data();
    void everyControlIsNamed();
    void customWidgets_data();
    void customWidgets();
    void tablesMenu();
    void mainButtonsSayWhatTheyOpen();

    void drillButtons_data();
    void drillButtons();
    void drillRowBoxes_data();
    void drillRowBoxes();
    void drillPictureAndCounters_data();
    void drillPictureAndCounters();
    void drillTyping_data();
    void drillTyping();
    void drillReview();
    void writingVerdicts();

    void classicModeCard();
    void searchPictures_data();
    void searchPictures();
};

void TestAccessibility::initTestCase()
{
    // What main() does; it makes the program's own widgets known to Qt's
    // accessibility.
    setUpApplication();
    QAccessible::installUpdateHandler(recordEvent);
    // Set where a screen reader's bus is up: Qt must then come alive (it
    // does so once it has found the bus), or the change checks prove nothing.
    if (qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"))
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000);
}

void TestAccessibility::init()
{
    told.clear();
}

void TestAccessibility::everyControlIsNamed_data()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QAccessible::Role>("role");

    // The program's own window, not a dialog over nothing.
    QTest::newRow("main window") << Window::Main << "Torvelin" << QAccessible::Window;
    QTest::newRow("About") << Window::About << "About" << QAccessible::Dialog;
    // Their captions are component names; the reader says the command.
    QTest::newRow("hiragana drill") << Window::HiraganaDrill << "Simple Hiragana" << QAccessible::Dialog;
    QTest::newRow("katakana drill") << Window::KatakanaDrill << "Simple Katakana" << QAccessible::Dialog;
    QTest::newRow("Classic Mode") << Window::ClassicMode << "Torvelin - Classic Mode" << QAccessible::Dialog;
    QTest::newRow("Search") << Window::Search << "Search Mode" << QAccessible::Dialog;
    // Their caption is Italian; the reader says which table is open.
    QTest::newRow("hiragana table") << Window::HiraganaTable << "Hiragana table" << QAccessible::Dialog;
    QTest::newRow("katakana table") << Window::KatakanaTable << "Katakana table" << QAccessible::Dialog;
    QTest::newRow("dakuon table") << Window::DakuonTable << "Dakuon table" << QAccessible::Dialog;
    QTest::newRow("Writing") << Window::Writing << "Write the Kana" << QAccessible::Dialog;
    QTest::newRow("Progress") << Window::Progress << "Progress" << QAccessible::Dialog;
    QTest::newRow("Progress, nothing kept") << Window::ProgressNotKept << "Progress" << QAccessible::Dialog;
}

void TestAccessibility::everyControlIsNamed()
{
    QFETCH(Window, window);
    QFETCH(QString, name);
    QFETCH(QAccessible::Role, role);

    OpenedWindow opened(window);
    QVERIFY(opened.exposed());
    QAccessibleInterface *root = accessibleOf(opened.widget());
    QVERIFY(root);
    QCOMPARE(root->text(QAccessible::Name), name);
    QCOMPARE(root->role(), role);

    const QList<QAccessibleInterface *> tree = descendants(root);
    QSet<QObject *> reached;
    for (QAccessibleInterface *iface : tree) {
        reached.insert(iface->object());
        const QString fault = namingFault(iface);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // Every control of the window is in the tree, as the control it is: a
    // custom widget Qt does not know would be there as a nameless panel.
    const QList<QWidget *> widgets = opened.widget()->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        const bool control = qobject_cast<QAbstractButton *>(widget) || qobject_cast<QLineEdit *>(widget)
                || qobject_cast<QAbstractSpinBox *>(widget) || qobject_cast<ImageControl *>(widget)
                || qobject_cast<Gauge *>(widget);
        // A spin box speaks for the edit field inside it.
        if (!control || qobject_cast<QAbstractSpinBox *>(widget->parentWidget()))
            continue;
        QVERIFY2(reached.contains(widget), qPrintable(widget->objectName() + QLatin1String(" is not in the tree")));
        QVERIFY2(isControl(accessibleOf(widget)->role()),
                 qPrintable(widget->objectName() + QLatin1String(" has no control's role")));
    }
}

void TestAccessibility::customWidgets_data()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<QString>("object");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("pressable");

    const auto row = [](const char *tag, Window window, const char *object, QAccessible::Role role,
                        const char *name, bool pressable = false) {
        QTest::newRow(tag) << window << object << role << name << pressable;
    };
    row("main: picture button", Window::Main, "BSimphira", QAccessible::Button, "Simple Hiragana", true);
    row("main: glyph button", Window::Main, "BTables", QAccessible::Button, "Tables", true);
    row("main: shadowed label", Window::Main, "RxLabel2", QAccessible::StaticText, "Learn Mode");
    row("About: logo", Window::About, "ProgramIcon", QAccessible::Graphic, "Torvelin logo");
    row("About: OK", Window::About, "OKButton", QAccessible::Button, "OK", true);
    row("drill: title", Window::HiraganaDrill, "RxLabel1", QAccessible::StaticText, "Hiragana");
    row("drill: romaji button", Window::HiraganaDrill, "RxSpeedButton12", QAccessible::Button, "shi", true);
    row("drill: wo button", Window::KatakanaDrill, "RxSpeedButton45", QAccessible::Button, "wo", true);
    row("drill: picture before Start", Window::KatakanaDrill, "KataImg", QAccessible::Graphic, "blank");
    row("drill: counter", Window::HiraganaDrill, "Wrong", QAccessible::StaticText, "Wrong: 0");
    row("drill: row box", Window::HiraganaDrill, "CB7", QAccessible::CheckBox, "row ya");
    row("drill: Start", Window::KatakanaDrill, "Reset", QAccessible::Button, "Start", true);
    row("Classic: gauge", Window::ClassicMode, "Gauge", QAccessible::ProgressBar, "Progress");
    row("Classic: Play", Window::ClassicMode, "BGioca", QAccessible::Button, "Play", true);
    row("Classic: picture", Window::ClassicMode, "IraImg", QAccessible::Graphic, "blank");
    row("Classic: play time", Window::ClassicMode, "QTime", QAccessible::SpinBox, "Play time");
    row("Classic: script box", Window::ClassicMode, "ChkKata", QAccessible::CheckBox, "Katakana");
    row("Classic: label", Window::ClassicMode, "Label3", QAccessible::StaticText, "Hiragana");
    row("Search: edit", Window::Search, "Edit", QAccessible::EditableText, "Romaji");
    row("Search: picture", Window::Search, "KataImg", QAccessible::Graphic, "no katakana");
}

void TestAccessibility::customWidgets()
{
    QFETCH(Window, window);
    QFETCH(QString, object);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    QFETCH(bool, pressable);

    OpenedWindow opened(window);
    auto *widget = opened.get<QWidget>(qPrintable(object));
    QVERIFY(widget);
    QAccessibleInterface *iface = accessibleOf(widget);
    QVERIFY(iface);
    QCOMPARE(iface->role(), role);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QCOMPARE(hasPress(iface), pressable);
    // Reached from the window, through each parent in turn.
    QAccessibleInterface *up = iface;
    while (up && up->object() != opened.widget())
        up = up->parent();
    QVERIFY(up);
}

void TestAccessibility::tablesMenu()
{
    TSimpleForm main;
    QAccessibleInterface *menu = accessibleOf(main.PopTavole());
    QCOMPARE(menu->role(), QAccessible::PopupMenu);
    QCOMPARE(menu->text(QAccessible::Name), QStringLiteral("Tables"));
    QStringList items;
    for (int i = 0; i < menu->childCount(); ++i)
        items.append(menu->child(i)->text(QAccessible::Name));
    // The Writing and Progress windows' items stand below a separator, which
    // has no name.
    QCOMPARE(items, QStringList({"Hiragana", "Katakana", "Dakuon", "Handakuon", "", "Write Hiragana",
                                 "Write Katakana", "Progress"}));
    // There is no semi-voiced table yet; the reader hears it greyed too.
    QVERIFY(menu->child(3)->state().disabled);
    QVERIFY(!menu->child(0)->state().disabled);
}

// A reader says a button's name, then its description: one that only
// repeated the name would be heard twice over.
void TestAccessibility::mainButtonsSayWhatTheyOpen()
{
    OpenedWindow opened(Window::Main);
    int buttons = 0;
    for (QAccessibleInterface *iface : descendants(accessibleOf(opened.widget()))) {
        if (iface->role() != QAccessible::Button)
            continue;
        ++buttons;
        const QString name = iface->text(QAccessible::Name);
        const QString description = iface->text(QAccessible::Description);
        QVERIFY2(!description.isEmpty(), qPrintable(name));
        QVERIFY2(description.compare(name, Qt::CaseInsensitive) != 0, qPrintable(name));
    }
    QCOMPARE(buttons, 7);
    QCOMPARE(nameOf(opened.get<QWidget>("BSimphira")), QStringLiteral("Simple Hiragana"));
    QVERIFY(accessibleOf(opened.get<QWidget>("BTables"))->text(QAccessible::Description).contains(u"table"));
}

void TestAccessibility::drillButtons_data()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<const RomajiTable *>("answers");
    QTest::newRow("hiragana") << Window::HiraganaDrill << &HiraRomaji;
    QTest::newRow("katakana") << Window::KatakanaDrill << &KataRomaji;
}

void TestAccessibility::drillButtons()
{
    QFETCH(Window, window);
    QFETCH(const RomajiTable *, answers);

    OpenedWindow opened(window);
    QStringList expected{QStringLiteral("Start"), QStringLiteral("Exit"), QStringLiteral("Read the Right Result")};
    for (int i = 0; i < KanaCount; ++i)
        expected.append(romajiText(*answers, i));

    QStringList buttons;
    for (QAccessibleInterface *iface : descendants(accessibleOf(opened.widget()))) {
        if (iface->role() != QAccessible::Button)
            continue;
        buttons.append(iface->text(QAccessible::Name));
        // The hint button waits for a kana; everything else can be pressed.
        QCOMPARE(hasPress(iface), iface->text(QAccessible::Name) != QLatin1String("Read the Right Result"));
    }
    buttons.sort();
    expected.sort();
    QCOMPARE(buttons, expected);
}

void TestAccessibility::drillRowBoxes_data()
{
    QTest::addColumn<Window>("window");
    QTest::newRow("hiragana") << Window::HiraganaDrill;
    QTest::newRow("katakana") << Window::KatakanaDrill;
}

void TestAccessibility::drillRowBoxes()
{
    QFETCH(Window, window);

    OpenedWindow opened(window);
    QAccessibleInterface *root = accessibleOf(opened.widget());
    for (const KanaRow &row : KanaRows) {
        const QString rowName = QLatin1StringView(row.name.data(), qsizetype(row.name.size()));
        QAccessibleInterface *box = findByName(root, QAccessible::CheckBox, QStringLiteral("row ") + rowName);
        QVERIFY2(box, qPrintable(rowName));
        QVERIFY(box->state().checked);

        // Unticked the way a reader does it, the row's buttons go grey and
        // can no longer be pressed.
        box->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QTRY_VERIFY(!box->state().checked);
        for (int n = row.first; n <= row.last; ++n) {
            QAccessibleInterface *button = findByName(root, QAccessible::Button, romajiText(HiraRomaji, n - 1));
            QVERIFY(button);
            QVERIFY(button->state().disabled);
            QVERIFY(!hasPress(button));
        }
    }
}

void TestAccessibility::drillPictureAndCounters_data()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("picture");
    QTest::newRow("hiragana") << Window::HiraganaDrill << "hiragana" << "IraImg";
    QTest::newRow("katakana") << Window::KatakanaDrill << "katakana" << "KataImg";
}

void TestAccessibility::drillPictureAndCounters()
{
    QFETCH(Window, window);
    QFETCH(QString, script);
    QFETCH(QString, picture);

    BoxCloser closer;
    OpenedWindow opened(window);
    QAccessibleInterface *root = accessibleOf(opened.widget());
    auto *image = opened.get<ImageControl>(qPrintable(picture));
    auto *panel = image->parentWidget();
    QCOMPARE(nameOf(image), QStringLiteral("blank"));
    QCOMPARE(nameOf(panel).toLower(), QStringLiteral("click start to begin"));
    const DrillState &state = window == Window::HiraganaDrill ? SimpleHiraModeState() : SimpleKataModeState();

    told.clear();
    press(findByName(root, QAccessible::Button, QStringLiteral("Start")));
    QTRY_VERIFY(state.hasQuestion());
    // The picture says what it is for, never its answer, which is the
    // learner's to give; the panel no longer asks for Start.
    const QString unread = QStringLiteral("the %1 to read").arg(script);
    QCOMPARE(nameOf(image), unread);
    QVERIFY(readerWasTold(image, QAccessible::NameChanged));
    QCOMPARE(nameOf(panel), TSimpleDrillFrm::questionName());
    QVERIFY(readerWasTold(panel, QAccessible::NameChanged));
    const QString target = romajiText(state.answers(), state.TargetIdx());
    QAccessibleInterface *right = findByName(root, QAccessible::Button, target);
    QVERIFY2(right, qPrintable(target));
    QAccessibleInterface *wrong = findByName(root, QAccessible::Button, target == u"ka" ? QStringLiteral("ki") : QStringLiteral("ka"));

    auto *wrongCounter = opened.get<QWidget>("Wrong");
    auto *hintCounter = opened.get<QWidget>("Hint");
    auto *rightCounter = opened.get<QWidget>("Right");
    told.clear();
    press(wrong);
    QTRY_COMPARE(nameOf(wrongCounter), QStringLiteral("Wrong: 1"));
    QVERIFY(readerWasTold(wrongCounter, QAccessible::NameChanged));
    QCOMPARE(nameOf(image), unread);

    // The hint marks the right button red, and says so in words.
    QCOMPARE(right->text(QAccessible::Description), QString());
    told.clear();
    press(findByName(root, QAccessible::Button, QStringLiteral("Read the Right Result")));
    QTRY_COMPARE(nameOf(hintCounter), QStringLiteral("Hint: 1"));
    QTRY_COMPARE(right->text(QAccessible::Description), DrillAnswerPad::hintDescription());
    QVERIFY(readerWasTold(right->object(), QAccessible::DescriptionChanged));

    told.clear();
    press(right);
    QTRY_COMPARE(nameOf(rightCounter), QStringLiteral("Right: 1"));
    QVERIFY(readerWasTold(rightCounter, QAccessible::NameChanged));
    QCOMPARE(nameOf(image), unread);
    // The mark belonged to the question answered.
    QCOMPARE(right->text(QAccessible::Description), QString());

    // With no row ticked, Start draws nothing and the picture is blank.
    for (QAccessibleInterface *iface : descendants(root)) {
        if (iface->role() == QAccessible::CheckBox)
            iface->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    }
    press(findByName(root, QAccessible::Button, QStringLiteral("Start")));
    QTRY_COMPARE(nameOf(image), QStringLiteral("blank"));
    QCOMPARE(nameOf(panel), TSimpleDrillFrm::noRowPrompt());
    QCOMPARE(nameOf(rightCounter), QStringLiteral("Right: 0"));
}

void TestAccessibility::drillTyping_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("heard");           // the panel's description
    QTest::addColumn<QStringList>("matching");    // buttons described as matching
    QTest::addColumn<int>("told");                // times the panel's description was told

    const QStringList kRow{"ka", "ki", "ku", "ke", "ko"};
    QTest::newRow("a letter") << "k" << "typed k" << kRow << 1;
    QTest::newRow("narrowed") << "sh" << "typed sh" << QStringList{"shi"} << 2;
    QTest::newRow("Backspace") << "sh\b" << "typed s" << QStringList{"sa", "shi", "su", "se", "so"} << 3;
    QTest::newRow("Escape") << "sh\x1b" << "" << QStringList() << 3;
    QTest::newRow("refused") << "x" << "key refused" << QStringList() << 1;
    QTest::newRow("refused after a letter") << "kx" << "typed k, key refused" << kRow << 2;
    // Refused again, the words do not change, and are told again.
    QTest::newRow("refused twice") << "xx" << "key refused" << QStringList() << 2;
}

// The letters typed show only in the raised buttons, which a reader does not
// see: the panel of the kana to read says them, and each button they point
// at says so.
void TestAccessibility::drillTyping()
{
    QFETCH(QString, keys);
    QFETCH(QString, heard);
    QFETCH(QStringList, matching);
    QFETCH(int, told);

    OpenedWindow opened(Window::HiraganaDrill);
    QVERIFY(opened.exposed());
    QAccessibleInterface *root = accessibleOf(opened.widget());
    auto *panel = opened.get<ImageControl>("IraImg")->parentWidget();
    const DrillState &state = SimpleHiraModeState();
    // A kana whose romaji none of the keys could finish.
    do {
        opened.get<QAbstractButton>("Reset")->click();
        QVERIFY(state.hasQuestion());
    } while (!QStringList({"a", "i", "u", "e", "o"}).contains(romajiText(state.answers(), state.TargetIdx())));

    ::told.clear();
    for (QChar key : keys) {
        QWidget *focus = opened.widget()->focusWidget();
        if (key == u'\b')
            QTest::keyClick(focus, Qt::Key_Backspace);
        else if (key == u'\x1b')
            QTest::keyClick(focus, Qt::Key_Escape);
        else
            QTest::keyClick(focus, key.toLatin1());
    }

    QCOMPARE(accessibleOf(panel)->text(QAccessible::Description), heard);
    const auto panelTold = std::count_if(::told.cbegin(), ::told.cend(), [panel](const Told &t) {
        return t.object == panel && t.type == QAccessible::DescriptionChanged;
    });
    // Offscreen, Qt tells no reader anything (see readerWasTold).
    if (QAccessible::isActive())
        QCOMPARE(int(panelTold), told);

    QStringList described;
    for (QAccessibleInterface *iface : descendants(root)) {
        if (iface->role() == QAccessible::Button
            && iface->text(QAccessible::Description) == DrillAnswerPad::matchDescription())
            described.append(iface->text(QAccessible::Name));
    }
    described.sort();
    QStringList expected = matching;
    expected.sort();
    QCOMPARE(described, expected);
    for (const QString &caption : matching) {
        QAccessibleInterface *button = findByName(root, QAccessible::Button, caption);
        QVERIFY(button && readerWasTold(button->object(), QAccessible::DescriptionChanged));
    }
}

// The review reads as the drill does: the pictures by the kana they show,
// each text by its words, the counters that open it with how to.
void TestAccessibility::drillReview()
{
    OpenedWindow opened(Window::KatakanaDrill);
    QVERIFY(opened.exposed());
    QAccessibleInterface *drill = accessibleOf(opened.widget());
    auto *wrongCounter = opened.get<QWidget>("Wrong");
    QVERIFY(accessibleOf(wrongCounter)->text(QAccessible::Description).contains(QLatin1String("F2")));

    press(findByName(drill, QAccessible::Button, QStringLiteral("Start")));
    const DrillState &state = SimpleKataModeState();
    QTRY_VERIFY(state.hasQuestion());
    const QString shown = romajiText(KataRomaji, state.TargetIdx());
    const QString taken = shown == u"a" ? QStringLiteral("i") : QStringLiteral("a");
    press(findByName(drill, QAccessible::Button, taken));
    QTRY_COMPARE(nameOf(wrongCounter), QStringLiteral("Wrong: 1"));

    QTest::keyClick(opened.widget(), Qt::Key_F2);
    auto *review = opened.widget()->findChild<TDrillReviewFrm *>();
    QVERIFY(review);
    QVERIFY(QTest::qWaitForWindowExposed(review));
    QAccessibleInterface *root = accessibleOf(review);
    QCOMPARE(root->role(), QAccessible::Dialog);
    QCOMPARE(root->text(QAccessible::Name), QStringLiteral("Review of Simple Katakana"));
    for (QAccessibleInterface *iface : descendants(root)) {
        const QString fault = namingFault(iface);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
    // The missed kana and the one taken for it, in the drill's script.
    QVERIFY(findByName(root, QAccessible::Graphic, QStringLiteral("katakana ") + shown));
    QVERIFY(findByName(root, QAccessible::Graphic, QStringLiteral("katakana ") + taken));
    QVERIFY(findByName(root, QAccessible::StaticText, QStringLiteral("answered %1 once").arg(taken)));
    QVERIFY(findByName(root, QAccessible::StaticText, QStringLiteral("%1 taken for %2, once").arg(shown, taken)));

    const QPointer<TDrillReviewFrm> closing = review;
    QAccessibleInterface *close = findByName(root, QAccessible::Button, QStringLiteral("Close"));
    QVERIFY(close && hasPress(close));
    press(close);
    QTRY_VERIFY(closing.isNull());
}

// The Writing window's teacher is heard: each verdict is the name of its
// words, and a reader is told of it, of the same verdict twice too.
void TestAccessibility::writingVerdicts()
{
    OpenedWindow opened(Window::Writing);
    QVERIFY(opened.exposed());
    auto *writing = static_cast<TWritingFrm *>(opened.widget());
    writing->setMode(TWritingFrm::Mode::Trace);
    QLabel *teacher = writing->status();
    QAccessibleInterface *said = accessibleOf(teacher);
    QVERIFY(said);
    QCOMPARE(said->text(QAccessible::Name), teacher->text());
    QVERIFY(!said->text(QAccessible::Description).isEmpty());

    const QList<QPointF> &first = writing->trace().strokes().first().points;
    const QList<QPointF> backwards(first.crbegin(), first.crend());
    for (int time = 1; time <= 2; ++time) {
        told.clear();
        Q_EMIT writing->square()->strokeDrawn(backwards);
        QCOMPARE(said->text(QAccessible::Name), teacher->text());
        QVERIFY2(readerWasTold(teacher, QAccessible::NameChanged), qPrintable(teacher->text()));
    }
    told.clear();
    Q_EMIT writing->square()->strokeDrawn(first);
    QCOMPARE(said->text(QAccessible::Name), teacher->text());
    QVERIFY(readerWasTold(teacher, QAccessible::NameChanged));
}

void TestAccessibility::classicModeCard()
{
    ManualClock clock;
    const auto window = std::make_unique<TClassicModeFrm>(clock);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QAccessibleInterface *root = accessibleOf(window.get());
    auto *hira = window->findChild<ImageControl *>(QStringLiteral("IraImg"));
    auto *kata = window->findChild<ImageControl *>(QStringLiteral("KataImg"));
    auto *gauge = window->findChild<Gauge *>(QStringLiteral("Gauge"));
    QCOMPARE(nameOf(hira), QStringLiteral("blank"));
    QCOMPARE(nameOf(kata), QStringLiteral("blank"));

    QAccessibleInterface *gaugeIface = accessibleOf(gauge);
    QAccessibleValueInterface *value = gaugeIface->valueInterface();
    QVERIFY(value);
    QCOMPARE(gaugeIface->text(QAccessible::Description), QStringLiteral("0%"));

    clock.set(Clock::TimePoint{});
    press(findByName(root, QAccessible::Button, QStringLiteral("Play")));
    QTRY_COMPARE(window->schedule().state(), CardSchedule::State::Pending);
    told.clear();
    clock.set(Clock::TimePoint{std::chrono::milliseconds(1000)});
    window->TGiocoTimer();
    // The pictures say what they are for, not the kana: the romaji is not
    // shown yet.
    QCOMPARE(nameOf(hira), QStringLiteral("the hiragana to read"));
    QCOMPARE(nameOf(kata), QStringLiteral("the katakana to read"));
    QVERIFY(readerWasTold(hira, QAccessible::NameChanged));
    QVERIFY(readerWasTold(kata, QAccessible::NameChanged));
    QCOMPARE(value->minimumValue().toInt(), 1);
    QCOMPARE(value->maximumValue().toInt(), 10);
    QCOMPARE(value->currentValue().toInt(), 1);

    // The gauge tells its progress as it fills.
    told.clear();
    clock.set(Clock::TimePoint{std::chrono::milliseconds(1500)});
    window->TGiocoTimer();
    QCOMPARE(value->currentValue().toInt(), gauge->progress());
    QVERIFY(gauge->percentDone() > 0);
    // A reader speaks the percentage the gauge writes, whether it reckons it
    // from the value and the range or reads the description.
    const int readerPercent = Gauge::percentage(value->minimumValue().toInt(), value->maximumValue().toInt(),
                                                value->currentValue().toInt());
    QCOMPARE(readerPercent, gauge->percentDone());
    QCOMPARE(gaugeIface->text(QAccessible::Description), QStringLiteral("%1%").arg(gauge->percentDone()));
    QVERIFY(readerWasTold(gauge, QAccessible::ValueChanged));

    // With the romaji shown, the pictures say their kana, named as the
    // drills spell the romaji: "wo" for "w(o)".
    told.clear();
    clock.set(Clock::TimePoint{std::chrono::milliseconds(2000)});
    window->TGiocoTimer();
    QCOMPARE(window->findChild<QLineEdit *>(QStringLiteral("Edit"))->text(),
             romajiText(KanaRomaji, window->card().number - 1));
    const QString spoken = romajiText(HiraRomaji, window->card().number - 1);
    QCOMPARE(nameOf(hira), QStringLiteral("hiragana ") + spoken);
    QCOMPARE(nameOf(kata), QStringLiteral("katakana ") + spoken);
    QVERIFY(readerWasTold(hira, QAccessible::NameChanged));
    QVERIFY(readerWasTold(kata, QAccessible::NameChanged));

    // Stop blanks both pictures with "empty".
    told.clear();
    press(findByName(root, QAccessible::Button, QStringLiteral("Stop")));
    QTRY_COMPARE(nameOf(hira), QStringLiteral("blank"));
    QCOMPARE(nameOf(kata), QStringLiteral("blank"));
    QVERIFY(readerWasTold(hira, QAccessible::NameChanged));
}

void TestAccessibility::searchPictures_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("hiragana");
    QTest::addColumn<QString>("katakana");
    // The reader hears of the katakana before the hiragana, the order in
    // which the frames have always changed; going blank, the other way.
    QTest::addColumn<bool>("katakanaFirst");

    QTest::newRow("ka") << "ka" << "hiragana ka" << "katakana ka" << true;
    QTest::newRow("w(o), said as wo") << "w(o)" << "hiragana wo" << "katakana wo" << true;
    QTest::newRow("n") << "n" << "hiragana n" << "katakana n" << true;
    QTest::newRow("no kana") << "kar" << "no hiragana" << "no katakana" << false;
}

void TestAccessibility::searchPictures()
{
    QFETCH(QString, typed);
    QFETCH(QString, hiragana);
    QFETCH(QString, katakana);
    QFETCH(bool, katakanaFirst);

    OpenedWindow opened(Window::Search);
    auto *hira = opened.get<ImageControl>("IraImg");
    auto *kata = opened.get<ImageControl>("KataImg");
    QCOMPARE(nameOf(hira), QStringLiteral("no hiragana"));

    told.clear();
    QTest::keyClicks(opened.get<QLineEdit>("Edit"), typed);
    QCOMPARE(nameOf(hira), hiragana);
    QCOMPARE(nameOf(kata), katakana);
    QVERIFY(readerWasTold(hira, QAccessible::NameChanged));
    QVERIFY(readerWasTold(kata, QAccessible::NameChanged));
    if (katakanaFirst)
        QVERIFY(readerWasToldFirst(kata, hira));
    else
        QVERIFY(readerWasToldFirst(hira, kata));
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
