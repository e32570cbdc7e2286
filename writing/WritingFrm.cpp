// SPDX-License-Identifier: GPL-3.0-or-later
#include "writing/WritingFrm.h"

#include "kana/GenLibsUnt.h"
#include "kana/KanaSounds.h"
#include "ui/Voice.h"
#include "ui/UiFont.h"
#include "ui/WindowPlacement.h"
#include "writing/PracticeSquare.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

constexpr QSize ClientSize{380, 500};
constexpr int Margin = 12;
constexpr int Spacing = 8;
constexpr int RomajiPixels = 20;
// Room for two lines of the reason, so the square does not jump when one
// wraps.
constexpr int StatusLines = 2;

// NativeText spells the key as the platform does, so tooltips and the status line name keys in the
// user's own terms.
QString keyName(QKeyCombination key)
{
    return QKeySequence(key).toString(QKeySequence::NativeText);
}

} // namespace

// Delegates with the program's shared voice; the other constructor lets a caller supply its own.
TWritingFrm::TWritingFrm(QChar kana, QWidget *parent)
    : TWritingFrm(kana, Voice::program(), parent)
{
}

// The voice is kept by reference, so it must outlive the window. buildLayout() has to run before
// showKana(), which writes to the square, the labels and the mode buttons without checking for
// null.
TWritingFrm::TWritingFrm(QChar kana, Voice &voice, QWidget *parent)
    : TFormWallPapered(parent)
    , m_voice(voice)
{
    setObjectName(QStringLiteral("WritingFrm"));
    setWindowTitle(tr("Write the Kana"));
    setFont(UiFont::font());
    buildLayout();

    // These starting values are the fallback: a character that matches no entry opens entry 0 in
    // hiragana. The loop runs to the end, so a later match would replace an earlier one.
    int index = 0;
    bool katakana = false;
    for (int i = 0; i < KanaCount; ++i) {
        if (KanaEntries[i].hiragana == kana.unicode() || KanaEntries[i].katakana == kana.unicode()) {
            index = i;
            katakana = KanaEntries[i].katakana == kana.unicode();
        }
    }
    showKana(index, katakana);

    setLaidOutSize(this, ClientSize);
    centreOnScreen(this);
    setWallPaperFromLook();
}

TWritingFrm::~TWritingFrm() = default;

// The shortcut calls the button's click(), so key and mouse take the same path, including the
// checked state of the mode buttons. Button and shortcut are children of the window, which deletes
// them.
QPushButton *TWritingFrm::addButton(const char *name, const QString &caption, QKeyCombination key,
                                    const QString &description)
{
    auto *button = new QPushButton(caption, this);
    button->setObjectName(QLatin1StringView(name));
    button->setAccessibleName(caption);
    button->setAccessibleDescription(description);
    button->setToolTip(QStringLiteral("%1 (%2)").arg(description, keyName(key)));
    // In a dialog an auto-default button with the focus would also answer Enter.
    button->setAutoDefault(false);
    auto *shortcut = new QShortcut(QKeySequence(key), this);
    connect(shortcut, &QShortcut::activated, button, &QAbstractButton::click);
    return button;
}

void TWritingFrm::buildLayout()
{
    auto *previous = addButton("Previous", tr("Previous"), PreviousKey, tr("the kana before this one"));
    auto *next = addButton("Next", tr("Next"), NextKey, tr("the kana after this one"));
    auto *say = addButton("SayIt", tr("Say it"), SayKey, tr("says the kana"));
    connect(previous, &QAbstractButton::clicked, this, &TWritingFrm::previousKana);
    connect(next, &QAbstractButton::clicked, this, &TWritingFrm::nextKana);
    connect(say, &QAbstractButton::clicked, this, &TWritingFrm::sayKana);

    // The kana itself is the square's: a label would draw it in whatever
    // face the desktop has for Japanese.
    m_romaji = new QLabel(this);
    m_romaji->setObjectName(QStringLiteral("Romaji"));
    m_romaji->setFont(UiFont::bold(RomajiPixels));
    addCaption(m_romaji);

    // The two stretches share the spare width, which holds the romaji and its voice button between
    // the arrows at the edges.
    auto *top = new QHBoxLayout;
    top->addWidget(previous);
    top->addStretch();
    top->addWidget(m_romaji);
    top->addSpacing(Spacing);
    top->addWidget(say);
    top->addStretch();
    top->addWidget(next);

    m_square = new PracticeSquare(this);
    connect(m_square, &PracticeSquare::strokeDrawn, this, &TWritingFrm::strokeDrawn);

    // The group is exclusive by default, so one mode button at a time stays checked. Each button's
    // id is its Mode as an int, which lets idClicked be cast back to a Mode and setMode() find the
    // button again.
    m_modes = new QButtonGroup(this);
    auto *modes = new QHBoxLayout;
    const struct {
        const char *name;
        QString caption;
        QKeyCombination key;
        QString description;
        Mode mode;
    } modeButtons[] = {
        {"ShowMe", tr("Show me"), ShowMeKey, tr("shows the strokes in order and direction"), Mode::ShowMe},
        {"Trace", tr("Trace"), TraceKey, tr("draw each stroke over the model"), Mode::Trace},
        {"FromMemory", tr("From memory"), FromMemoryKey, tr("write the kana without the model"),
         Mode::FromMemory},
    };
    for (const auto &spec : modeButtons) {
        QPushButton *button = addButton(spec.name, spec.caption, spec.key, spec.description);
        button->setCheckable(true);
        m_modes->addButton(button, int(spec.mode));
        modes->addWidget(button);
    }
    // A click on Show me while it shows replays it, as R does.
    connect(m_modes, &QButtonGroup::idClicked, this, [this](int id) { setMode(Mode(id)); });
    // Replay has no button of its own, so the key calls setMode() directly. Pressed while tracing
    // or writing from memory, it therefore switches to Show me and drops the attempt.
    auto *replay = new QShortcut(QKeySequence(ReplayKey), this);
    connect(replay, &QShortcut::activated, this, [this] { setMode(Mode::ShowMe); });

    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("Status"));
    m_status->setAccessibleName(tr("What the teacher says"));
    m_status->setWordWrap(true);
    m_status->setAlignment(Qt::AlignCenter);
    m_status->setFont(UiFont::bold(UiFont::Large));
    // Measured after setFont(), because the line height comes from the label's current font.
    m_status->setMinimumHeight(StatusLines * m_status->fontMetrics().lineSpacing());
    addCaption(m_status);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(Margin, Margin, Margin, Margin);
    column->setSpacing(Spacing);
    column->addLayout(top);
    // Stretch 1 gives the square the spare height; the rows around it have none.
    column->addWidget(m_square, 1);
    column->addLayout(modes);
    column->addWidget(m_status);
}

// Every change of kana comes through here. The index is used unchecked and must lie in 0 to
// KanaCount - 1.
void TWritingFrm::showKana(int index, bool katakana)
{
    m_index = index;
    m_katakana = katakana;
    const KanaEntry &entry = KanaEntries[index];
    const QChar kana(katakana ? entry.katakana : entry.hiragana);
    // The previous trace is destroyed here, so a reference obtained earlier from trace() is no
    // longer valid.
    m_trace = std::make_unique<StrokeTrace>(kana);
    m_square->setStrokes(m_trace->strokes());
    m_romaji->setText(romajiText(HiraRomaji, index));
    //: %1 is the kana, %2 its romaji
    m_square->setAccessibleDescription(tr("the kana %1, read %2").arg(kana, m_romaji->text()));
    // Keeps the current mode for the new kana. It comes last because it restarts the new trace,
    // may animate the new strokes and may put the new romaji in the status text.
    setMode(m_mode);
}

// Always begins the kana afresh, even when the mode is unchanged; replay and showKana() rely on
// that.
void TWritingFrm::setMode(Mode mode)
{
    m_mode = mode;
    // setChecked() does not emit idClicked, so this does not call setMode() again.
    m_modes->button(int(mode))->setChecked(true);
    m_trace->restart();
    // Must precede showMe(), since clearing the ink also ends a running animation.
    m_square->clearInk();
    m_square->setModelShown(mode == Mode::Trace);
    m_square->setTakesStrokes(mode != Mode::ShowMe);
    switch (mode) {
    case Mode::ShowMe:
        m_square->showMe();
        m_status->setText(tr("Watch the order and direction of each stroke. %1 shows it again.")
                              .arg(keyName(ReplayKey)));
        break;
    case Mode::Trace:
    case Mode::FromMemory:
        m_status->setText(progress());
        break;
    }
}

// next() counts from 0, so with next() at 1 and three strokes the text says stroke 2 of 3. Meant
// for an unfinished kana, which its callers ensure by restarting the trace or testing isDone().
QString TWritingFrm::progress() const
{
    if (m_mode == Mode::FromMemory)
        //: %1 is the romaji of the kana to write
        return tr("Write %1 from memory: stroke %2 of %3.")
            .arg(m_romaji->text())
            .arg(m_trace->next() + 1)
            .arg(m_trace->strokeCount());
    return tr("Trace stroke %1 of %2.").arg(m_trace->next() + 1).arg(m_trace->strokeCount());
}

void TWritingFrm::previousKana()
{
    // Adding KanaCount first keeps the left side of % from going negative: index 0 gives KanaCount
    // - 1, the last kana, where -1 % KanaCount would stay -1.
    showKana((m_index + KanaCount - 1) % KanaCount, m_katakana);
}

void TWritingFrm::nextKana()
{
    // Wraps from the last kana to index 0.
    showKana((m_index + 1) % KanaCount, m_katakana);
}

void TWritingFrm::sayKana()
{
    // The clip depends on the index alone, so both scripts share one sound.
    m_voice.say(kanaClip(m_index));
}

void TWritingFrm::strokeDrawn(const QList<QPointF> &points)
{
    // A stroke on a finished kana starts it again.
    if (m_trace->isDone()) {
        m_trace->restart();
        m_square->clearInk();
    }
    // Read before draw(), which may move the trace on; keepStroke() needs the index of the stroke
    // just judged.
    const int index = m_trace->next();
    const StrokeJudge::Judgement judgement = m_trace->draw(points);
    if (judgement.verdict == StrokeJudge::Verdict::Right) {
        // Only tracing snaps to the model; from memory the learner's own line stays, to be
        // compared with the model laid over it at the end.
        m_square->keepStroke(index, points, m_mode == Mode::Trace);
        if (!m_trace->isDone()) {
            m_status->setText(progress());
            return;
        }
        if (m_mode == Mode::FromMemory)
            m_square->setModelOver(true);
        //: %1 strokes of %n were right at the first try
        m_status->setText(tr("Done: %1 of %n strokes right the first time.", "", m_trace->strokeCount())
                              .arg(m_trace->rightFirstTime()));
        return;
    }
    m_square->refuseStroke(points);
    QString text = reason(judgement);
    // The hint is added to the reason, so the learner reads both why the stroke was refused and
    // where to look.
    if (m_trace->hintDue()) {
        m_square->flashStroke(m_trace->next());
        text += QLatin1Char(' ') + tr("Watch the orange stroke.");
    }
    m_status->setText(text);
}

QString TWritingFrm::reason(const StrokeJudge::Judgement &judgement) const
{
    using Verdict = StrokeJudge::Verdict;
    // Numbered from 1 for the learner, and read after draw() has judged the stroke.
    const int stroke = m_trace->next() + 1;
    switch (judgement.verdict) {
    case Verdict::Backwards:
        return tr("Drawn backwards.");
    case Verdict::OutOfOrder:
        //: the learner drew a later stroke before stroke %1
        return tr("Stroke %1 comes before this one.").arg(stroke);
    case Verdict::TooShort:
        return tr("Too short.");
    case Verdict::WrongStart:
        return tr("Starts in the wrong place.");
    // Both leave the switch for the general shape message below. strokeDrawn() asks for a reason
    // only when the verdict is not Right.
    case Verdict::WrongShape:
    case Verdict::Right:
        break;
    }
    return tr("That is not the shape of stroke %1.").arg(stroke);
}
