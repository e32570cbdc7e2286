// SPDX-License-Identifier: GPL-3.0-or-later
#include "modes/SimpleDrillFrm.h"

#include "kana/KanaSounds.h"
#include "modes/DrillReviewFrm.h"
#include "rules/DrillState.h"
#include "ui/Bevel.h"
#include "ui/ColouredCaptionButton.h"
#include "store/ProgressKeeper.h"
#include "ui/DrawKanaPicture.h"
#include "ui/FlatButton.h"
#include "ui/ImageControl.h"
#include "ui/KeptColours.h"
#include "ui/ShadowLabel.h"
#include "ui/SpeakingPicture.h"
#include "ui/Speech.h"
#include "ui/TitleRoom.h"
#include "ui/UiFont.h"
#include "ui/WindowPlacement.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
#include <utility>

namespace {

// The left column: the picture, the counters, the clock and the buttons.
constexpr QRect PanelGeometry{8, 24, 153, 137};
constexpr QRect CounterFrame{48, 168, 83, 92};
// The clock reads across the whole column, centred: the text is wider in
// today's fonts than in those the window was first drawn for.
constexpr QRect TimeLabelGeometry{8, 271, 153, 13};
constexpr QRect ColumnDivider{168, 8, 2, 345};
constexpr int LineLeft = 8;
constexpr int LineWidth = 153;
constexpr int UpperLineTop = 288;
constexpr int LowerLineTop = 328;

struct CounterSpec
{
    const char *name;
    const char *prefix;
    QRect geometry;
    QRgb background;
    // Black on red and yellow, white on the dark green: whichever of the two
    // stands out more from the panel's colour.
    QRgb text;
};

constexpr CounterSpec WrongCounter{"Wrong", "Wrong: ", {49, 169, 81, 25}, qRgb(255, 0, 0), qRgb(0, 0, 0)};
constexpr CounterSpec HintCounter{"Hint", "Hint: ", {49, 201, 81, 25}, qRgb(255, 255, 0), qRgb(0, 0, 0)};
constexpr CounterSpec RightCounter{"Right", "Right: ", {49, 233, 81, 25}, qRgb(0, 128, 64), qRgb(255, 255, 255)};

struct PushSpec
{
    const char *name;
    const char *caption;
    QRect geometry;
};

constexpr PushSpec StartButton{"Reset", "Start", {8, 296, 73, 25}};
constexpr PushSpec ExitButton{"Exit", "Exit", {88, 296, 73, 25}};
constexpr PushSpec HintButton{"TakeHint", "Read the Right Result", {8, 335, 153, 19}};

constexpr int TempoInterval = 1000; // ms

// The right column: one row of the gojuon grid per catalogue row, each in a
// sunken frame with its tick box at the right end.
constexpr int RowPitch = 32;
constexpr QRect FirstRowFrame{174, 6, 187, 29};
constexpr int FirstRowFrameNumber = 4; // Bevel4 frames row 0
constexpr int ButtonLeft = 176;
constexpr int ButtonTop = 8;
constexpr int ButtonSize = 25;
// "ki" has always stood one pixel left of its column.
constexpr int KiIndex = 6;
constexpr int KiLeft = 207;
constexpr int RowBoxLeft = 338;
constexpr QSize RowBoxSize{13, 14};

TSimpleDrillFrm::Beeper &installedBeeper()
{
    static TSimpleDrillFrm::Beeper beeper = QApplication::beep;
    return beeper;
}

QString text(const char *s)
{
    return QString::fromLatin1(s);
}

void showCount(QLabel *counter, const CounterSpec &spec, int count)
{
    counter->setText(text(spec.prefix) + QString::number(count));
    counter->setAccessibleName(counter->text());
}

} // namespace

TSimpleDrillFrm::TSimpleDrillFrm(const DrillTwin &twin, DrillState &state, QWidget *parent)
    : TFormWallPapered(parent)
    , m_twin(twin)
    , m_state(state)
{
    Q_ASSERT(&state.answers() == twin.answers);
    setObjectName(text(twin.name));
    setWindowTitle(text(twin.name));
    // The caption is the window's component name; a screen reader says the
    // command that opened it instead.
    setAccessibleName(tr("Simple %1").arg(text(twin.title.text)));
    setFont(UiFont::font());

    buildLeftColumn();
    buildRightColumn();
    buildTabOrder();

    m_tempo = new QTimer(this);
    m_tempo->setObjectName(QStringLiteral("Tempo"));
    m_tempo->setInterval(TempoInterval);
    m_tempo->setTimerType(Qt::PreciseTimer);
    connect(m_tempo, &QTimer::timeout, this, &TSimpleDrillFrm::TempoTimer);

    setLaidOutSize(this, clientSizeForOuter(twin.outerSize, FrameStyle::Sizeable));
    placeAt(this, twin.position);

    // Whatever an earlier window of this drill had on display is gone.
    m_state.dropQuestion();

    setWallPaperFromLook();
    if (twin.firstPool == DrillTwin::FirstPool::OnCreate)
        BuildPool();
}

TSimpleDrillFrm::Beeper TSimpleDrillFrm::setBeeper(Beeper beeper)
{
    if (!beeper)
        beeper = QApplication::beep;
    return std::exchange(installedBeeper(), std::move(beeper));
}

QString TSimpleDrillFrm::noRowPrompt()
{
    return tr("No row is ticked: tick a row, then click Start");
}

QString TSimpleDrillFrm::hintDescription()
{
    return tr("the right answer");
}

QString TSimpleDrillFrm::matchDescription()
{
    return tr("matches the letters typed");
}

QString TSimpleDrillFrm::questionName()
{
    return tr("Kana to read");
}

QString TSimpleDrillFrm::typingNote()
{
    return tr("Type the romaji, or click its button");
}

void TSimpleDrillFrm::buildLeftColumn()
{
    auto *title = new ShadowLabel(text(m_twin.title.text), this);
    title->setObjectName(text(m_twin.title.name));
    title->setFont(UiFont::bold(UiFont::Large));
    // Drawn on the wallpaper like every transparent label, so it has the
    // same shadow.
    title->setShadow(true);
    // The title grows to its text, right and down, as it always has.
    title->setGeometry(QRect(m_twin.title.geometry.topLeft(),
                             m_twin.title.geometry.size().expandedTo(title->sizeHint())));
    addCaption(title);

    m_panel = new QLabel(text(m_twin.panelCaption), this);
    m_panel->setObjectName(text(m_twin.panelName));
    m_panel->setAccessibleName(m_panel->text());
    m_panel->setGeometry(PanelGeometry);
    m_panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    m_panel->setLineWidth(1);
    m_panel->setAlignment(Qt::AlignCenter);
    m_panel->setWordWrap(true);
    m_panel->setAutoFillBackground(true);

    m_picture = new ImageControl(m_panel);
    m_picture->setObjectName(text(m_twin.pictureName));
    m_picture->setGeometry(m_twin.pictureGeometry);
    m_picture->setStretch(true);
    m_speaker = new SpeakingPicture(
            m_picture, [this](QPoint) { return shownClip(); },
            tr("Click or press %1 to hear it").arg(DrillKeyboard::listenKeyName()));
    m_speaker->setNotes({tr("Before the answer, hearing it counts as the hint"), typingNote()});
    connect(m_speaker, &SpeakingPicture::said, this, &TSimpleDrillFrm::hintByListening);

    auto *counterFrame = new Bevel(Bevel::Shape::Box, this);
    counterFrame->setObjectName(QStringLiteral("Bevel1"));
    counterFrame->setGeometry(CounterFrame);
    const auto makeCounter = [this](const CounterSpec &spec) {
        auto *counter = new QLabel(this);
        counter->setObjectName(text(spec.name));
        showCount(counter, spec, 0);
        counter->setGeometry(spec.geometry);
        counter->setFrameStyle(QFrame::Panel | QFrame::Raised);
        counter->setLineWidth(1);
        counter->setAlignment(Qt::AlignCenter);
        counter->setFont(UiFont::bold());
        KeptColours::keep(counter, [spec] {
            return KeptColours::inAllGroups(QPalette::Window, QColor(spec.background))
                    + KeptColours::inAllGroups(QPalette::WindowText, QColor(spec.text));
        });
        counter->setAutoFillBackground(true);
        return counter;
    };
    m_wrong = makeCounter(WrongCounter);
    m_hint = makeCounter(HintCounter);
    m_right = makeCounter(RightCounter);
    // The counters of what went wrong open the run's review.
    for (QLabel *counter : {m_wrong, m_hint})
        TDrillReviewFrm::openOnClick(counter, [this] { openReview(); });

    m_timeLabel = new QLabel(QStringLiteral("Elapsed Time 00:00:00"), this);
    m_timeLabel->setObjectName(QStringLiteral("TimeLabel"));
    m_timeLabel->setAccessibleName(m_timeLabel->text());
    m_timeLabel->setFont(UiFont::bold());
    m_timeLabel->setGeometry(TimeLabelGeometry);
    m_timeLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    addCaption(m_timeLabel);

    const auto makeLine = [this](const char *name, int top) {
        auto *line = new Bevel(Bevel::Shape::HLine, this);
        line->setObjectName(text(name));
        line->setGeometry(LineLeft, top, LineWidth, 2);
    };
    makeLine(m_twin.upperLineName, UpperLineTop);
    makeLine(m_twin.lowerLineName, LowerLineTop);

    const auto setUpPush = [this](QPushButton *button, const PushSpec &spec, void (TSimpleDrillFrm::*handler)()) {
        button->setText(tr(spec.caption));
        button->setObjectName(text(spec.name));
        button->setAccessibleName(button->text());
        button->setGeometry(spec.geometry);
        // Enter must not press Start in the middle of a drill.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, handler);
        return button;
    };
    m_reset = setUpPush(new QPushButton(this), StartButton, &TSimpleDrillFrm::ResetClick);
    m_exit = setUpPush(new QPushButton(this), ExitButton, &TSimpleDrillFrm::ExitClick);
    m_takeHint = new ColouredCaptionButton(QString(), this);
    setUpPush(m_takeHint, HintButton, &TSimpleDrillFrm::TakeHintClick);
    const QStringList startKeys = DrillKeyboard::startKeyNames();
    const QStringList hintKeys = DrillKeyboard::hintKeyNames();
    m_reset->setToolTip(tr("Key: %1 or %2").arg(startKeys.at(0), startKeys.at(1)));
    m_takeHint->setToolTip(tr("Key: %1 or %2").arg(hintKeys.at(0), hintKeys.at(1)));
    colourHintButton();
    // There is nothing to hint at until a kana is drawn.
    m_takeHint->setEnabled(false);

    auto *divider = new Bevel(Bevel::Shape::VLine, this);
    divider->setObjectName(QStringLiteral("Bevel2"));
    divider->setGeometry(ColumnDivider);
}

void TSimpleDrillFrm::buildRightColumn()
{
    // The frames first, so that the buttons and boxes lie on top of them.
    for (int r = 0; r < KanaRowCount; ++r) {
        auto *frame = new Bevel(Bevel::Shape::Box, this);
        frame->setObjectName(QStringLiteral("Bevel%1").arg(FirstRowFrameNumber + r));
        frame->setGeometry(FirstRowFrame.translated(0, RowPitch * r));
    }

    for (int i = 0; i < KanaCount; ++i) {
        const KanaEntry &entry = KanaEntries[i];
        auto *button = new FlatButton(this);
        button->setObjectName(DrillState::buttonName(i));
        button->setText(romajiText(*m_twin.answers, i));
        button->setAccessibleName(button->text());
        button->setFont(UiFont::bold());
        const int x = i == KiIndex ? KiLeft : ButtonLeft + RowPitch * entry.column;
        button->setGeometry(x, ButtonTop + RowPitch * entry.row, ButtonSize, ButtonSize);
        connect(button, &FlatButton::clicked, this, [this, button] { ButtonClick(button); });
        // Its tooltip comes from the window (eventFilter), not setToolTip:
        // a screen reader would read a tooltip as the button's description,
        // which tells only which button the hint marked.
        button->installEventFilter(this);
        m_buttons[i] = button;
    }
    colourAnswers();

    for (int r = 0; r < KanaRowCount; ++r) {
        const KanaRow &row = KanaRows[r];
        auto *box = new QCheckBox(this);
        box->setObjectName(QLatin1StringView(row.box.data(), qsizetype(row.box.size())));
        box->setAccessibleName(tr("row %1").arg(QLatin1StringView(row.name.data(), qsizetype(row.name.size()))));
        box->setGeometry(QRect(QPoint(RowBoxLeft, m_twin.rowBoxTop + RowPitch * r), RowBoxSize));
        box->setChecked(true);
        connect(box, &QCheckBox::toggled, this, [this, r] { CBClick(r); });
        m_rowBoxes[r] = box;
    }
}

void TSimpleDrillFrm::buildTabOrder()
{
    QList<QWidget *> order;
    const auto addRowBoxes = [&order, this] {
        for (QCheckBox *box : m_rowBoxes)
            order.append(box);
    };
    if (m_twin.tabOrder == DrillTwin::TabOrder::RowBoxesFirst)
        addRowBoxes();
    order << m_reset << m_exit;
    if (m_twin.tabOrder == DrillTwin::TabOrder::ButtonsFirst)
        addRowBoxes();
    order << m_takeHint;
    for (qsizetype k = 1; k < order.size(); ++k)
        setTabOrder(order[k - 1], order[k]);
    // The first of them has the focus when the window opens.
    order.first()->setFocus();
}

void TSimpleDrillFrm::showEvent(QShowEvent *event)
{
    TFormWallPapered::showEvent(event);
    // Only when the program shows the window, not when the desktop restores
    // it from the task bar.
    if (!event->spontaneous() && m_twin.firstPool == DrillTwin::FirstPool::OnShow)
        BuildPool();
}

KanaRowSet TSimpleDrillFrm::tickedRows() const
{
    KanaRowSet ticked;
    for (int r = 0; r < KanaRowCount; ++r)
        ticked.set(r, m_rowBoxes[r]->isChecked());
    return ticked;
}

void TSimpleDrillFrm::BuildPool()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_state.BuildPool(tickedRows());
    // Back to the plain arrow, not to whatever override was active before.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

void TSimpleDrillFrm::CBClick(int row)
{
    const bool ticked = m_rowBoxes[row]->isChecked();
    for (int n = KanaRows[row].first; n <= KanaRows[row].last; ++n)
        m_buttons[n - 1]->setEnabled(ticked);
    // Letters typed towards a row that has just gone may lead nowhere now.
    act(m_keyboard.forget());
    // The kana on display stays, even when its button has just gone grey:
    // the new pool counts from the next draw.
    BuildPool();
}

void TSimpleDrillFrm::ResetClick()
{
    m_state.reset();
    ProgressKeeper::instance().runStarted(progressScript());
    showCount(m_right, RightCounter, 0);
    showCount(m_wrong, WrongCounter, 0);
    showCount(m_hint, HintCounter, 0);
    // A second Start keeps the tick phase; the label still shows real time
    // from this Start at the next tick.
    if (!m_tempo->isActive())
        m_tempo->start();
    NextKana();
}

void TSimpleDrillFrm::NextKana()
{
    // A hint's marks belong to the question it was taken for, and so do the
    // letters typed towards it.
    m_marked = nullptr;
    colourAnswers();
    for (FlatButton *button : m_buttons) {
        QFont font = button->font();
        font.setUnderline(false);
        button->setFont(font);
    }
    // Describes every button anew, the one the hint marked among them.
    act(m_keyboard.forget());

    const ProgressKeeper &keeper = ProgressKeeper::instance();
    m_state.setDueWeights(keeper.dueFirst() ? std::optional(keeper.dueWeights(progressScript())) : std::nullopt);
    if (m_state.NextKana()) {
        m_panel->setText(text(m_twin.panelCaption));
        // The reader hears what the picture is for, not its answer: the
        // learner is to read it.  The panel's caption lies under the picture.
        DrawKanaPicture(KanaPictureSet::of(m_twin.script), m_state.TargetIdx(), m_picture, KanaNaming::Withheld);
        m_panel->setAccessibleName(questionName());
        m_takeHint->setEnabled(true);
    } else {
        m_picture->clear();
        m_panel->setText(noRowPrompt());
        m_panel->setAccessibleName(m_panel->text());
        m_takeHint->setEnabled(false);
    }
}

void TSimpleDrillFrm::colourAnswers()
{
    const Look::Captions colours = Look::captions();
    for (FlatButton *button : m_buttons)
        button->setTextColor(button == m_marked ? colours.mark : colours.text);
}

void TSimpleDrillFrm::colourHintButton()
{
    if (!m_twin.hintTextColour)
        return;
    m_takeHint->setCaptionColour(Look::onButton(QColor(*m_twin.hintTextColour), m_takeHint->size()));
}

void TSimpleDrillFrm::lookChanged()
{
    colourAnswers();
    colourHintButton();
}

void TSimpleDrillFrm::ButtonClick(FlatButton *sender)
{
    switch (m_state.answer(sender->text())) {
    case DrillState::Verdict::NoQuestion:
        break;
    case DrillState::Verdict::Right:
        showCount(m_right, RightCounter, m_state.RightCount());
        // The kana just answered, before the next one replaces it.
        Speech::instance().sayIfEachKana(shownClip());
        NextKana();
        keepLastAnswer();
        break;
    case DrillState::Verdict::Wrong:
        showCount(m_wrong, WrongCounter, m_state.WrongCount());
        keepLastAnswer();
        break;
    }
}

void TSimpleDrillFrm::TakeHintClick()
{
    if (!m_state.takeHint())
        return;
    // Letters typed before the hint may point away from the kana it marks.
    act(m_keyboard.forget());
    m_takeHint->setEnabled(false);
    showCount(m_hint, HintCounter, m_state.HintCount());

    auto *target = findChild<FlatButton *>(m_state.hintTargetName(), Qt::FindDirectChildrenOnly);
    if (!target)
        return;
    if (m_twin.hintAsksFirst) {
        // The box runs its own event loop, so the clock goes on ticking
        // behind it.  It blocks this window, which therefore cannot be
        // closed under it.
        QMessageBox box(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(),
                        QStringLiteral("si"), QMessageBox::Ok, this);
        makeRoomForTitle(box);
        m_askingHint = true;
        box.exec();
        m_askingHint = false;
    }
    // Disabled or not, the button shows which one it would have been: in red,
    // and underlined for eyes that tell red from black poorly.  A screen
    // reader, which sees neither, is told in words.
    m_marked = target;
    colourAnswers();
    QFont font = target->font();
    font.setUnderline(true);
    target->setFont(font);
    describeAnswer(target);
}

QString TSimpleDrillFrm::shownClip() const
{
    return m_state.hasQuestion() ? kanaClip(m_state.TargetIdx() + 1) : QString();
}

void TSimpleDrillFrm::hintByListening()
{
    // The kana heard is the one on display: a right answer has always
    // drawn the next one before the learner can ask again.
    if (m_state.takeHint())
        showCount(m_hint, HintCounter, m_state.HintCount());
}

void TSimpleDrillFrm::openReview()
{
    TDrillReviewFrm::showFor(this, m_state, m_twin.script, text(m_twin.title.text));
}

bool TSimpleDrillFrm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ToolTip
        && std::find(m_buttons.cbegin(), m_buttons.cend(), watched) != m_buttons.cend()) {
        auto *button = static_cast<FlatButton *>(watched);
        QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), typingNote(), button);
        return true;
    }
    return TFormWallPapered::eventFilter(watched, event);
}

void TSimpleDrillFrm::keyPressEvent(QKeyEvent *event)
{
    // Behind the "si" box the drill waits for the box, whatever reaches it.
    if (m_askingHint) {
        event->accept();
        return;
    }
    const DrillKeyboard::Reply reply =
            m_keyboard.press(*event, {m_state.hasQuestion(), m_takeHint->isEnabled(), enabledCaptions()});
    if (reply.action == DrillKeyboard::Action::PassOn)
        TFormWallPapered::keyPressEvent(event);
    else
        act(reply);
}

void TSimpleDrillFrm::act(const DrillKeyboard::Reply &reply)
{
    switch (reply.action) {
    case DrillKeyboard::Action::PassOn:
    case DrillKeyboard::Action::Nothing:
        break;
    case DrillKeyboard::Action::Start:
        m_reset->click();
        break;
    case DrillKeyboard::Action::Hint:
        m_takeHint->click();
        break;
    case DrillKeyboard::Action::Review:
        openReview();
        break;
    case DrillKeyboard::Action::Listen:
        m_speaker->sayAt(m_picture->rect().center());
        break;
    case DrillKeyboard::Action::DueFirst:
        toggleDueFirst();
        break;
    case DrillKeyboard::Action::Refuse:
        installedBeeper()();
        tellTyped(true);
        Q_EMIT keyRefused();
        break;
    case DrillKeyboard::Action::Raise:
        raiseButtons(reply.raised);
        tellTyped(false);
        break;
    case DrillKeyboard::Action::Answer:
        raiseButtons(reply.raised);
        tellTyped(false);
        // A typed answer is a click on its button, no more and no less.
        for (FlatButton *button : m_buttons) {
            if (button->isEnabled() && button->text() == reply.answer) {
                button->click();
                break;
            }
        }
        break;
    }
}

void TSimpleDrillFrm::TempoTimer()
{
    m_timeLabel->setText(m_state.elapsedText());
    m_timeLabel->setAccessibleName(m_timeLabel->text());
}

void TSimpleDrillFrm::ExitClick()
{
    m_tempo->stop();
    close();
}

void TSimpleDrillFrm::raiseButtons(const QStringList &captions)
{
    for (FlatButton *button : m_buttons) {
        button->setMarked(button->isEnabled() && captions.contains(button->text()));
        describeAnswer(button);
    }
}

// A reader sees neither the red of the hint nor a raised edge: a button
// says in words what marks it.
void TSimpleDrillFrm::describeAnswer(FlatButton *button)
{
    QStringList said;
    if (button == m_marked)
        said.append(hintDescription());
    if (button->isMarked())
        said.append(matchDescription());
    button->setAccessibleDescription(said.join(QStringLiteral(", ")));
}

// The letters typed show nowhere but in the raised buttons, so the panel
// that asks the question tells a reader of them, and of a refused key, which
// a reader's user may not hear beep.  A refusal that changes no words is told
// again all the same.
void TSimpleDrillFrm::tellTyped(bool refused)
{
    const QString typed = typedText();
    QString said = typed.isEmpty() ? QString() : tr("typed %1").arg(typed);
    if (refused)
        said = said.isEmpty() ? tr("key refused") : tr("%1, key refused").arg(said);
    if (m_panel->accessibleDescription() != said) {
        m_panel->setAccessibleDescription(said);
    } else if (refused) {
        QAccessibleEvent event(m_panel, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
}

QStringList TSimpleDrillFrm::enabledCaptions() const
{
    QStringList captions;
    for (const FlatButton *button : m_buttons) {
        if (button->isEnabled())
            captions.append(button->text());
    }
    return captions;
}

DrillScript TSimpleDrillFrm::progressScript() const
{
    return m_twin.script == KanaPictureSet::Script::Hiragana ? DrillScript::Hiragana : DrillScript::Katakana;
}

void TSimpleDrillFrm::keepLastAnswer()
{
    // After the next kana is on display: the learner never waits on it.
    const DrillRecord::Answer &a = m_state.record().answers().constLast();
    ProgressKeeper &keeper = ProgressKeeper::instance();
    keeper.record({keeper.now(), progressScript(), a.kana, a.given, a.right, a.hinted, int(a.time.count())});
}

void TSimpleDrillFrm::toggleDueFirst()
{
    ProgressKeeper &keeper = ProgressKeeper::instance();
    keeper.setDueFirst(!keeper.dueFirst());
    const QString said = keeper.dueFirst() ? tr("Due first: the kana you are least likely to recall come first")
                                           : tr("Due first is off: every ticked kana comes as often");
    QToolTip::showText(m_panel->mapToGlobal(m_panel->rect().bottomLeft()), said, m_panel);
    m_panel->setAccessibleDescription(said);
}
