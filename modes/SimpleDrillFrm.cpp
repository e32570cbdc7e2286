// SPDX-License-Identifier: GPL-3.0-or-later
#include "modes/SimpleDrillFrm.h"

#include "modes/DrillAnswerPad.h"
#include "modes/DrillProgress.h"
#include "modes/DrillQuestionPanel.h"
#include "modes/DrillReviewFrm.h"
#include "modes/DrillScoreBoard.h"
#include "modes/ListeningDrill.h"
#include "rules/DrillState.h"
#include "store/ProgressKeeper.h"
#include "ui/Bevel.h"
#include "ui/ColouredCaptionButton.h"
#include "ui/FlatButton.h"
#include "ui/ImageControl.h"
#include "ui/LabelLayout.h"
#include "ui/SpeakingPicture.h"
#include "speech/SayEachKana.h"
#include "ui/TitleRoom.h"
#include "ui/UiFont.h"
#include "speech/Voice.h"
#include "ui/WindowPlacement.h"
#include "ui/WriteIt.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>

#include <utility>

namespace {

// The left column: the picture, the counters (DrillScoreBoard) and the
// buttons; the right column is DrillAnswerPad's.
constexpr QRect ColumnDivider{168, 8, 2, 345};
constexpr int LineLeft = 8;
constexpr int LineWidth = 153;
constexpr int UpperLineTop = 288;
constexpr int LowerLineTop = 328;

struct PushSpec
{
    const char *name;
    const char *caption;
    QRect geometry;
};

//: The button that starts (and restarts) a drill.
constexpr PushSpec StartButton{"Reset", QT_TRANSLATE_NOOP("TSimpleDrillFrm", "Start"), {8, 296, 73, 25}};
//: The button that closes the drill window.
constexpr PushSpec ExitButton{"Exit", QT_TRANSLATE_NOOP("TSimpleDrillFrm", "Exit"), {88, 296, 73, 25}};
//: The hint: it marks the button of the right answer.  A narrow, low button.
constexpr PushSpec HintButton{"TakeHint", QT_TRANSLATE_NOOP("TSimpleDrillFrm", "Read the Right Result"),
                              {8, 335, 153, 19}};

constexpr int TempoInterval = 1000; // ms
constexpr int DueFirstMarkGap = 4;

QString text(const char *s)
{
    return QString::fromLatin1(s);
}

} // namespace

TSimpleDrillFrm::TSimpleDrillFrm(const DrillTwin &twin, DrillState &state, Voice &voice, ProgressKeeper &progress,
                                 Beeper beep, QWidget *parent)
    : TSimpleDrillFrm(twin, &state, {}, QString(), voice, progress, std::move(beep), parent)
{
}

TSimpleDrillFrm::TSimpleDrillFrm(const DrillTwin &twin, const QList<int> &kana, const QString &what, Voice &voice,
                                 ProgressKeeper &progress, QWidget *parent)
    : TSimpleDrillFrm(twin, nullptr, kana, what, voice, progress, {}, parent)
{
}

TSimpleDrillFrm::TSimpleDrillFrm(const DrillTwin &twin, DrillState *state, const QList<int> &kana,
                                 const QString &what, Voice &voice, ProgressKeeper &progress, Beeper beep,
                                 QWidget *parent)
    : TFormWallPapered(parent)
    , m_twin(twin)
    , m_ownState(state ? nullptr : std::make_unique<DrillState>(*twin.answers))
    , m_state(state ? *state : *m_ownState)
    , m_only(kana)
    , m_voice(voice)
    , m_beep(beep ? std::move(beep) : Beeper(QApplication::beep))
{
    Q_ASSERT(&m_state.answers() == twin.answers);
    setObjectName(text(twin.name));
    m_progress = new DrillProgress(m_state, twin.script, progress, this);
    //: The title of a drill of chosen kana: %1 is Hiragana or Katakana, %2 says which kana
    m_progress->setTitle(state ? text(twin.name) : tr("%1: %2").arg(tr(twin.title.text), what));
    // The caption is the window's component name; a screen reader says the
    // command that opened it instead.
    //: What a screen reader calls a drill window; %1 is Hiragana or Katakana.
    setAccessibleName(tr("Simple %1").arg(tr(twin.title.text)));
    setFont(UiFont::font());

    buildLeftColumn();
    buildRightColumn();
    if (!state)
        m_pad->keepOnly(m_only);
    buildDueFirstMark();
    m_listening = new ListeningDrill({m_panel, m_picture, m_takeHint}, m_state, twin.script, m_voice, this);
    connect(m_listening, &ListeningDrill::nextWanted, this, &TSimpleDrillFrm::NextKana);
    // Made before the shell's connection, which opens the Writing window:
    // the hint is counted before the answer shows.
    connect(this, &TFormWallPapered::writeRequested, this, &TSimpleDrillFrm::hintByWriting);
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
    if (twin.firstPool == DrillTwin::FirstPool::OnCreate || !state)
        BuildPool();
}

TSimpleDrillFrm::~TSimpleDrillFrm() = default;

QString TSimpleDrillFrm::noRowPrompt()
{
    return tr("No row is ticked: tick a row, then click Start");
}

QString TSimpleDrillFrm::questionName()
{
    return tr("Kana to read");
}

void TSimpleDrillFrm::buildLeftColumn()
{
    addCaption(addLabel(this, m_twin.title, tr(m_twin.title.text)));

    m_panel = new DrillQuestionPanel(m_twin, m_voice, this);
    m_picture = m_panel->picture();
    m_speaker = m_panel->speaker();
    connect(m_speaker, &SpeakingPicture::said, this, &TSimpleDrillFrm::hintByListening);

    m_board = new DrillScoreBoard(this);
    // The counters of what went wrong open the run's review.
    for (QLabel *counter : {m_board->wrongCounter(), m_board->hintCounter()})
        TDrillReviewFrm::openOnClick(counter, [this] { openReview(); });
    addCaption(m_board->timeLabel());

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
    m_pad = new DrillAnswerPad(this, *m_twin.answers, m_twin.rowBoxTop);
    connect(m_pad, &DrillAnswerPad::clicked, this, &TSimpleDrillFrm::ButtonClick);
    connect(m_pad, &DrillAnswerPad::rowToggled, this, &TSimpleDrillFrm::CBClick);
}

void TSimpleDrillFrm::buildDueFirstMark()
{
    // The title says it too, but a desktop may cut a title short: the mark
    // stands in the n row, right of its one button, where the pad has room.
    // Shown only while due first is on, so the window is as it always was
    // otherwise.
    //: Shown on a drill while the kana due are drawn first; the same words
    //: as the Progress window's "Due first" box.  Room for about 16 letters.
    m_dueFirstMark = new QLabel(tr("Due first"), this);
    m_dueFirstMark->setObjectName(QStringLiteral("DueFirstMark"));
    m_dueFirstMark->setAccessibleName(m_dueFirstMark->text());
    m_dueFirstMark->setToolTip(DrillProgress::dueFirstOnText());
    m_dueFirstMark->setAlignment(Qt::AlignCenter);
    m_dueFirstMark->setWordWrap(true);
    m_dueFirstMark->setFont(UiFont::bold());
    addCaption(m_dueFirstMark);
    const QRect n = m_pad->button(KanaCount - 1)->geometry();
    const QRect box = m_pad->rowBoxes().back()->geometry();
    m_dueFirstMark->setGeometry(QRect(QPoint(n.right() + DueFirstMarkGap, n.top()),
                                      QPoint(box.left() - DueFirstMarkGap, n.bottom())));
    const auto show = [this](bool on) { m_dueFirstMark->setVisible(on); };
    show(m_progress->keeper().dueFirst());
    connect(&m_progress->keeper(), &ProgressKeeper::dueFirstChanged, m_dueFirstMark, show);
}

void TSimpleDrillFrm::buildTabOrder()
{
    QList<QWidget *> order;
    const auto addRowBoxes = [&order, this] {
        for (QCheckBox *box : m_pad->rowBoxes())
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
    // Start has the focus when the window opens, in both twins: Space starts
    // a run whichever the tab order.
    m_reset->setFocus();
}

void TSimpleDrillFrm::showEvent(QShowEvent *event)
{
    TFormWallPapered::showEvent(event);
    // Only when the program shows the window, not when the desktop restores
    // it from the task bar.
    if (!event->spontaneous() && m_twin.firstPool == DrillTwin::FirstPool::OnShow)
        BuildPool();
}

void TSimpleDrillFrm::BuildPool()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (m_ownState)
        m_state.BuildPool(m_only);
    else
        m_state.BuildPool(m_pad->tickedRows());
    // Back to the plain arrow, not to whatever override was active before.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

void TSimpleDrillFrm::CBClick(int /*row*/)
{
    // Letters typed towards a row that has just gone may lead nowhere now.
    act(m_keyboard.forget());
    // The kana on display stays, even when its button has just gone grey:
    // the new pool counts from the next draw.
    BuildPool();
}

void TSimpleDrillFrm::ResetClick()
{
    m_state.reset();
    m_progress->runStarted();
    m_board->showRight(0);
    m_board->showWrong(0);
    m_board->showHint(0);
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
    m_pad->clearMarks();
    // Describes every button anew, the one the hint marked among them.
    act(m_keyboard.forget());

    m_progress->beforeDraw();
    if (m_state.NextKana())
        m_panel->ask(m_state.TargetIdx(), questionName());
    else
        m_panel->askNothing(noRowPrompt());
    m_takeHint->setEnabled(m_state.hasQuestion());
    m_listening->kanaDrawn();
}

void TSimpleDrillFrm::colourHintButton()
{
    if (!m_twin.hintTextColour)
        return;
    m_takeHint->setCaptionColour(Look::onButton(QColor(*m_twin.hintTextColour), m_takeHint->size()));
}

void TSimpleDrillFrm::lookChanged()
{
    m_pad->colourAnswers();
    colourHintButton();
}

void TSimpleDrillFrm::ButtonClick(FlatButton *sender)
{
    if (!m_listening->takesAnswers())
        return;
    switch (m_state.answer(sender->text())) {
    case DrillState::Verdict::NoQuestion:
        return;
    case DrillState::Verdict::Right:
        m_board->showRight(m_state.RightCount());
        // The kana just answered, before the next one replaces it.
        if (SayEachKana::run().isOn())
            m_voice.say(m_speaker->clip());
        if (!m_listening->answered(true))
            NextKana();
        break;
    case DrillState::Verdict::Wrong:
        m_board->showWrong(m_state.WrongCount());
        m_listening->answered(false);
        break;
    }
    // After the window has shown what the answer changed.
    m_progress->answered();
}

void TSimpleDrillFrm::TakeHintClick()
{
    if (!m_state.takeHint())
        return;
    // Letters typed before the hint may point away from the kana it marks.
    act(m_keyboard.forget());
    m_takeHint->setEnabled(false);
    m_board->showHint(m_state.HintCount());

    if (m_twin.hintAsksFirst) {
        // The box runs its own event loop, so the clock goes on ticking
        // behind it.  It blocks this window, which therefore cannot be
        // closed under it.
        // Its text is romaji, the same in every language.
        QMessageBox box(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(),
                        QStringLiteral("si"), QMessageBox::Ok, this);
        makeRoomForTitle(box);
        m_askingHint = true;
        box.exec();
        m_askingHint = false;
    }
    m_pad->markHint(m_state.TargetIdx());
}

void TSimpleDrillFrm::hintByListening(const QString &clip)
{
    // The voice answers a moment after the request: a kana answered
    // meanwhile took its hint question with it, and the next one, shown
    // by then, was not heard.  By ear hearing is the question itself.
    if (clip != m_speaker->clip())
        return;
    if (m_listening->hearingIsHint() && m_state.takeHint())
        m_board->showHint(m_state.HintCount());
}

void TSimpleDrillFrm::hintByWriting(QChar kana)
{
    // The Writing window shows the romaji, in either script, from the
    // picture or from the review alike.
    const int asked = m_state.TargetIdx();
    const bool isAsked = kana == catalogueKana(asked, false) || kana == catalogueKana(asked, true);
    if (isAsked && m_state.hasQuestion() && m_listening->takesAnswers() && m_state.takeHint())
        m_board->showHint(m_state.HintCount());
}

void TSimpleDrillFrm::openReview()
{
    TDrillReviewFrm *review = TDrillReviewFrm::showFor(this, m_state, m_twin.script, tr(m_twin.title.text),
                                                       m_progress->keeper());
    // The drill passes on what its review asks for, as it does "Write it".
    connect(review, &TDrillReviewFrm::progressRequested, this, &TSimpleDrillFrm::progressRequested,
            Qt::UniqueConnection);
    connect(review, &TDrillReviewFrm::missesWanted, this, &TSimpleDrillFrm::drillMisses, Qt::UniqueConnection);
}

void TSimpleDrillFrm::drillMisses(const QList<int> &kana)
{
    //: What a drill of the review's misses drills, after the script's name
    Q_EMIT drillRequested(m_progress->script(), kana, tr("the kana missed in the run"));
}

void TSimpleDrillFrm::keyPressEvent(QKeyEvent *event)
{
    // Behind the "si" box the drill waits for the box, whatever reaches it.
    if (m_askingHint) {
        event->accept();
        return;
    }
    const DrillKeyboard::Reply reply =
            m_keyboard.press(*event, {m_state.hasQuestion(), m_takeHint->isEnabled(), m_pad->enabledCaptions()});
    if (reply.action == DrillKeyboard::Action::PassOn)
        TFormWallPapered::keyPressEvent(event);
    else
        act(reply);
}

void TSimpleDrillFrm::keyReleaseEvent(QKeyEvent *event)
{
    m_keyboard.release(*event);
    TFormWallPapered::keyReleaseEvent(event);
}

void TSimpleDrillFrm::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        m_keyboard.letGo();
    TFormWallPapered::changeEvent(event);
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
        m_speaker->say();
        break;
    case DrillKeyboard::Action::ByEar:
        m_listening->toggle();
        break;
    case DrillKeyboard::Action::DueFirst:
        m_progress->toggleDueFirst(m_panel);
        break;
    case DrillKeyboard::Action::Progress:
        Q_EMIT progressRequested();
        break;
    case DrillKeyboard::Action::Refuse:
        m_beep();
        m_panel->tellTyped(typedText(), true);
        Q_EMIT keyRefused();
        break;
    case DrillKeyboard::Action::Raise:
        m_pad->raise(reply.raised);
        m_panel->tellTyped(typedText(), false);
        break;
    case DrillKeyboard::Action::Answer:
        m_pad->raise(reply.raised);
        m_panel->tellTyped(typedText(), false);
        // A typed answer is a click on its button, no more and no less.
        m_pad->clickCaption(reply.answer);
        break;
    }
}

void TSimpleDrillFrm::TempoTimer()
{
    m_board->showTime(m_state.elapsedText());
}

void TSimpleDrillFrm::ExitClick()
{
    m_tempo->stop();
    close();
}
