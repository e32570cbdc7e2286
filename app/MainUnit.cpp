// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MainUnit.h"

#include "app/AboutUnt.h"
#include "modes/ClassicModeUnt.h"
#include "modes/SearchModeUnt.h"
#include "modes/SimpleHiraModeUnt.h"
#include "modes/SimpleKataModeUnt.h"
#include "pictures/Artwork.h"
#include "progress/ProgressFrm.h"
#include "ui/Bevel.h"
#include "ui/FlatButton.h"
#include "ui/LabelLayout.h"
#include "ui/UiFont.h"
#include "ui/WindowPlacement.h"
#include "writing/WritingFrm.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QTimer>

#include <utility>

namespace {

constexpr QPoint Position{212, 135};
constexpr QSize ClientSize{303, 232};

struct BevelSpec
{
    const char *name;
    QRect geometry;
};

// Sunken frames around the groups, in drawing order.
constexpr BevelSpec Bevels[] = {
    {"Bevel1", {8, 24, 153, 201}},   // Learn Mode
    {"Bevel2", {192, 24, 105, 73}},  // Search and Tables
    {"Bevel3", {16, 32, 137, 129}},  // Basic
    {"Bevel4", {16, 168, 137, 49}},  // Advanced
    {"Bevel5", {192, 152, 105, 73}}, // About and Exit
};

constexpr LabelLayout Labels[] = {
    //: Over the group of windows to look things up in: the search and the tables.
    {.name = "RxLabel1", .text = QT_TRANSLATE_NOOP("TSimpleForm", "Read Mode"), .geometry = {208, 8, 68, 13},
     .shadow = true},
    //: Over the group of drills and the quiz.
    {.name = "RxLabel2", .text = QT_TRANSLATE_NOOP("TSimpleForm", "Learn Mode"), .geometry = {46, 8, 70, 13},
     .shadow = true},
    // The subgroup names sit in the lower-right corner of their frames: a
    // wider font makes them grow to the left, away from the frame's edge.
    //: The two drills, for beginners.
    {.name = "RxLabel3", .text = QT_TRANSLATE_NOOP("TSimpleForm", "Basic"), .geometry = {115, 146, 28, 13},
     .bold = false, .shadow = true, .anchor = Qt::AlignRight},
    //: The flash-card quiz, for learners who know the kana.
    {.name = "RxLabel4", .text = QT_TRANSLATE_NOOP("TSimpleForm", "Advanced"), .geometry = {99, 202, 51, 13},
     .bold = false, .shadow = true, .anchor = Qt::AlignRight},
};

struct ButtonSpec
{
    const char *name;
    QAction *(TSimpleForm::*action)() const;
    QRect geometry;
    const char *glyph; // resource path
    int glyphImages;   // a strip of normal and disabled images, or one image
    FlatButton::GlyphPlacement placement;
    // What a screen reader adds to the caption: what the command opens.  A
    // reader would otherwise describe the button by its tooltip, which
    // repeats the caption.
    const char *description;
};

constexpr ButtonSpec Buttons[] = {
    {"BSimphira", &TSimpleForm::Simphira, {24, 40, 121, 49}, ":/glyphs/simphira.png", 1,
     FlatButton::GlyphPlacement::Above,
     QT_TRANSLATE_NOOP("TSimpleForm", "opens the hiragana drill: type or click the romaji of the kana shown")},
    {"BSimpkara", &TSimpleForm::Simpkata, {24, 96, 121, 49}, ":/glyphs/simpkata.png", 1,
     FlatButton::GlyphPlacement::Above,
     QT_TRANSLATE_NOOP("TSimpleForm", "opens the katakana drill: type or click the romaji of the kana shown")},
    {"BAdvmode", &TSimpleForm::Advmode, {24, 176, 121, 25}, ":/glyphs/advmode.png", 2,
     FlatButton::GlyphPlacement::LeftCentred,
     QT_TRANSLATE_NOOP("TSimpleForm", "opens timed flash cards that show a kana, then its romaji")},
    {"BExit", &TSimpleForm::Exit, {200, 192, 89, 25}, ":/glyphs/exit.png", 2,
     FlatButton::GlyphPlacement::LeftAtMargin, QT_TRANSLATE_NOOP("TSimpleForm", "ends the program")},
    {"BAbout", &TSimpleForm::About, {200, 160, 89, 25}, ":/glyphs/about.png", 2,
     FlatButton::GlyphPlacement::LeftAtMargin,
     QT_TRANSLATE_NOOP("TSimpleForm", "opens the program's version and copyright")},
    {"BTables", &TSimpleForm::Tables, {200, 64, 89, 25}, ":/glyphs/tables.png", 2,
     FlatButton::GlyphPlacement::LeftAtMargin,
     QT_TRANSLATE_NOOP("TSimpleForm", "opens a menu of the kana tables to look at")},
    {"BSearch", &TSimpleForm::Searchmode, {200, 32, 89, 25}, ":/glyphs/search.png", 2,
     FlatButton::GlyphPlacement::LeftAtMargin,
     QT_TRANSLATE_NOOP("TSimpleForm", "opens the search: type romaji to see its hiragana and katakana")},
};

// The order in which the keyboard reaches the buttons: down the Learn Mode
// column, then down the Read Mode one.
constexpr const char *ReadingOrder[] = {
    "BSimphira", "BSimpkara", "BAdvmode", "BSearch", "BTables", "BAbout", "BExit",
};

constexpr int GlyphMargin = 10;
constexpr int GlyphSpacing = 2;

} // namespace

TSimpleForm::TSimpleForm(QWidget *parent)
    : TSimpleForm(World(), parent)
{
}

TSimpleForm::TSimpleForm(World world, QWidget *parent)
    : TFormWallPapered(parent)
    , m_world(std::move(world))
{
    setObjectName(QStringLiteral("SimpleForm"));
    setWindowTitle(QStringLiteral("Torvelin"));
    setFont(UiFont::font());
    // The main window ends the program when it closes; main() owns it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);

    m_simphira = addCommand("Simphira", tr("Simple Hiragana"), &TSimpleForm::SimphiraExecute);
    m_simpkata = addCommand("Simpkata", tr("Simple Katakana"), &TSimpleForm::SimpkataExecute);
    m_advmode = addCommand("Advmode", tr("Classic Mode"), &TSimpleForm::AdvmodeExecute);
    m_about = addCommand("About", tr("About"), &TSimpleForm::AboutExecute);
    m_exit = addCommand("Exit", tr("Exit"), &TSimpleForm::ExitExecute);
    m_tables = addCommand("Tables", tr("Tables"), &TSimpleForm::TablesExecute);
    m_searchmode = addCommand("Searchmode", tr("Search"), &TSimpleForm::SearchmodeExecute);

    // The Progress window has a key of its own, which the Tables menu shows
    // beside its item; the main window takes it whenever it is active.
    m_progress = addCommand("Progress", tr("Progress"), &TSimpleForm::ProgressClick);
    m_progress->setShortcut(QKeySequence(TProgressFrm::OpenKey));
    addAction(m_progress);

    buildLayout();
    // The first command holds the focus from the start, so that Space and
    // Return work at once; it shows no mark until a key is used, and a
    // mouse user sees the window as before.
    findChild<FlatButton *>(QLatin1StringView(ReadingOrder[0]), Qt::FindDirectChildrenOnly)
        ->setFocus(Qt::OtherFocusReason);
    setLaidOutSize(this, ClientSize);
    placeAt(this, Position);

    setWallPaperFromLook();
}

QMenu *TSimpleForm::PopTavole()
{
    // Made the first time it is asked for: until the Tables button is
    // pressed, start-up pays for no menu.
    if (!m_popTavole)
        m_popTavole = buildTablesMenu();
    return m_popTavole;
}

QMenu *TSimpleForm::buildTablesMenu()
{
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("PopTavole"));
    menu->setAccessibleName(tr("Tables"));
    const struct {
        const char *name;
        QString caption;
        void (TSimpleForm::*handler)();
    } items[] = {
        {"Hiragana1", tr("Hiragana"), &TSimpleForm::Hiragana1Click},
        {"Katakana1", tr("Katakana"), &TSimpleForm::Katakana1Click},
        //: The table of the voiced kana (ga, za, da, ba); a Japanese term.
        {"Andakuon1", tr("Dakuon"), &TSimpleForm::Andakuon1Click},
        //: The table of the half-voiced kana (pa, pi, pu); a Japanese term.
        {"Handakuon1", tr("Handakuon"), nullptr},
    };
    for (const auto &item : items) {
        QAction *action = menu->addAction(item.caption);
        action->setObjectName(QLatin1StringView(item.name));
        if (item.handler)
            connect(action, &QAction::triggered, this, item.handler);
        else
            action->setEnabled(false); // no semi-voiced table yet
    }
    // Writing is reached below the tables, apart from them.
    menu->addSeparator();
    const struct {
        const char *name;
        QString caption;
        void (TSimpleForm::*handler)();
    } writing[] = {
        {"WriteHiragana", tr("Write Hiragana"), &TSimpleForm::WriteHiraganaClick},
        {"WriteKatakana", tr("Write Katakana"), &TSimpleForm::WriteKatakanaClick},
    };
    for (const auto &item : writing) {
        QAction *action = menu->addAction(item.caption);
        action->setObjectName(QLatin1StringView(item.name));
        connect(action, &QAction::triggered, this, item.handler);
    }
    // The Progress item is the window's own F9 command, now the menu's.
    m_progress->setParent(menu);
    menu->addAction(m_progress);
    return menu;
}

QAction *TSimpleForm::addCommand(const char *name, const QString &caption,
                                 void (TSimpleForm::*handler)())
{
    auto *action = new QAction(caption, this);
    action->setObjectName(QLatin1StringView(name));
    connect(action, &QAction::triggered, this, handler);
    return action;
}

void TSimpleForm::buildLayout()
{
    for (const BevelSpec &spec : Bevels) {
        auto *bevel = new Bevel(Bevel::Shape::Box, this);
        bevel->setObjectName(QLatin1StringView(spec.name));
        bevel->setGeometry(spec.geometry);
    }
    for (const LabelLayout &label : Labels)
        addCaption(addLabel(this, label, tr(label.text)));
    for (const ButtonSpec &spec : Buttons) {
        auto *button = new FlatButton(this);
        button->setObjectName(QLatin1StringView(spec.name));
        button->setFont(UiFont::bold());
        button->setGeometry(spec.geometry);
        button->setGlyphStrip(loadArtworkPixmap(QLatin1StringView(spec.glyph)), spec.glyphImages);
        button->setGlyphPlacement(spec.placement);
        button->setMargin(GlyphMargin);
        button->setSpacing(GlyphSpacing);
        button->setDefaultAction((this->*spec.action)());
        button->setAccessibleDescription(tr(spec.description));
        button->setFocusPolicy(Qt::TabFocus);
        addCaption(button);
        if (spec.action == &TSimpleForm::Tables)
            m_tablesButton = button;
    }
    QWidget *previous = nullptr;
    for (const char *name : ReadingOrder) {
        auto *button = findChild<FlatButton *>(QLatin1StringView(name), Qt::FindDirectChildrenOnly);
        if (previous)
            setTabOrder(previous, button);
        previous = button;
    }
}

void TSimpleForm::keyPressEvent(QKeyEvent *event)
{
    // The arrows move between the buttons in the order Tab takes: down and
    // right onwards, up and left back.
    switch (event->key()) {
    case Qt::Key_Down:
    case Qt::Key_Right:
        focusNextChild();
        return;
    case Qt::Key_Up:
    case Qt::Key_Left:
        focusPreviousChild();
        return;
    default:
        TFormWallPapered::keyPressEvent(event);
    }
}

bool TSimpleForm::commandCameFromKey() const
{
    const auto *action = qobject_cast<const QAction *>(sender());
    if (!action)
        return false;
    // A table is picked from the menu, which the Tables button opened.
    if (m_popTavole && action->parent() == m_popTavole)
        return m_tablesButton->pressedByKey();
    for (const FlatButton *button : findChildren<FlatButton *>(Qt::FindDirectChildrenOnly)) {
        if (button->defaultAction() == action)
            return button->pressedByKey();
    }
    return false;
}

void TSimpleForm::launch(QDialog *window)
{
    // A window opened from the keyboard shows at once where its focus is,
    // as after a Tab; one opened with the mouse shows no mark.  Showing a
    // window clears the mark's flag, so it is set once the window is up.
    if (commandCameFromKey()) {
        QTimer::singleShot(0, window, [window] {
            window->setAttribute(Qt::WA_KeyboardFocusChange);
            window->update();
        });
    }
    // A window asks to write a kana; the Writing window opens over it.
    if (auto *asking = qobject_cast<TFormWallPapered *>(window)) {
        connect(asking, &TFormWallPapered::writeRequested, this,
                [this, asking](QChar kana) { launch(new TWritingFrm(kana, *m_world.voice, asking)); });
    }
    // A drill asks for a drill of chosen kana, or for the learner's
    // progress; both open over it.  The Progress window asks for a drill of
    // the kana it picked.
    if (auto *drill = qobject_cast<TSimpleDrillFrm *>(window)) {
        connect(drill, &TSimpleDrillFrm::drillRequested, this, &TSimpleForm::openDrillOf);
        connect(drill, &TSimpleDrillFrm::progressRequested, this, [this, drill] { openProgress(drill); });
    }
    if (auto *progress = qobject_cast<TProgressFrm *>(window))
        connect(progress, &TProgressFrm::drillRequested, this, &TSimpleForm::openDrillOf);
    Q_EMIT windowLaunched(window);
    // The window frees itself when it closes; exec() returns after that.
    window->exec();
}

void TSimpleForm::openTable(QStringView bitmapName)
{
    // A picture that cannot be had opens no window; the table window has
    // already told the user why.
    if (TTabShow *window = TTabShow::forPicture(this, bitmapName, m_world.pictures, *m_world.voice))
        launch(window);
}

void TSimpleForm::openWriting(QChar kana)
{
    launch(new TWritingFrm(kana, *m_world.voice, this));
}

void TSimpleForm::SimphiraExecute()
{
    launch(new TSimpleHiraModeFrm(*m_world.voice, *m_world.progress, {}, this));
}

void TSimpleForm::SimpkataExecute()
{
    launch(new TSimpleKataModeFrm(*m_world.voice, *m_world.progress, {}, this));
}

void TSimpleForm::AdvmodeExecute()
{
    launch(new TClassicModeFrm(*m_world.clock, *m_world.voice, this));
}

void TSimpleForm::openDrillOf(DrillScript script, const QList<int> &kana, const QString &what)
{
    if (kana.isEmpty())
        return;
    QWidget *over = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : this;
    if (script == DrillScript::Katakana)
        launch(new TSimpleKataModeFrm(kana, what, *m_world.voice, *m_world.progress, over));
    else
        launch(new TSimpleHiraModeFrm(kana, what, *m_world.voice, *m_world.progress, over));
}

void TSimpleForm::SearchmodeExecute()
{
    launch(new TSearchModeFrm(*m_world.voice, this));
}

void TSimpleForm::AboutExecute()
{
    launch(new TAboutBox(this));
}

QPoint TSimpleForm::tablesMenuPosition() const
{
    return m_tablesButton->mapToGlobal(QPoint(0, m_tablesButton->height()));
}

void TSimpleForm::TablesExecute()
{
    QMenu *menu = PopTavole();
    menu->popup(tablesMenuPosition());
    // From the keyboard the arrows and Return choose from the menu at once.
    if (m_tablesButton->pressedByKey())
        menu->setActiveAction(menu->actions().constFirst());
}

void TSimpleForm::ExitExecute()
{
    close();
}

void TSimpleForm::Hiragana1Click()
{
    openTable(u"HiraTab");
}

void TSimpleForm::Katakana1Click()
{
    openTable(u"KataTab");
}

void TSimpleForm::Andakuon1Click()
{
    openTable(u"Dakuon");
}

void TSimpleForm::WriteHiraganaClick()
{
    openWriting(u'あ');
}

void TSimpleForm::WriteKatakanaClick()
{
    openWriting(u'ア');
}

void TSimpleForm::ProgressClick()
{
    openProgress(this);
}

void TSimpleForm::openProgress(QWidget *over)
{
    launch(new TProgressFrm(*m_world.progress, over));
}
