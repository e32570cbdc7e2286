// SPDX-License-Identifier: GPL-3.0-or-later
#include "modes/ClassicModeUnt.h"

#include "kana/GenLibsUnt.h"
#include "kana/KanaSounds.h"
#include "modes/PlayTimeBox.h"
#include "pictures/Artwork.h"
#include "pictures/KanaPictures.h"
#include "pictures/NamedBitmaps.h"
#include "ui/Bevel.h"
#include "ui/DrawKanaPicture.h"
#include "ui/FilledGroupBox.h"
#include "ui/FlatButton.h"
#include "ui/FramedPicture.h"
#include "ui/Gauge.h"
#include "ui/ImageControl.h"
#include "ui/LabelLayout.h"
#include "ui/SpeakingPicture.h"
#include "speech/SayEachKana.h"
#include "ui/UiFont.h"
#include "ui/WindowPlacement.h"
#include "ui/WriteIt.h"

#include <QCheckBox>
#include <QInputMethodEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QShortcut>
#include <QShowEvent>
#include <QSpinBox>
#include <QTimer>

#include <algorithm>

namespace {

constexpr QPoint Position{223, 230};
constexpr QSize OuterSize{366, 211};
constexpr QRgb QuizGroupColour = qRgb(226, 231, 241);

constexpr QRect EditGeometry{144, 56, 73, 21};
constexpr QRect SeparatorGeometry{8, 96, 345, 2};
constexpr QRect QuizGroupGeometry{16, 104, 329, 73};
// Within the group:
constexpr QRect PlayTimeGeometry{32, 35, 57, 22};
constexpr QRect GaugeGeometry{104, 16, 129, 49};

// Panels one pixel wider all round than their pictures.
constexpr FramedPicture HiraPicture{"Panel1", "IraImg", {40, 8, 62, 62}};
constexpr FramedPicture KataPicture{"Panel2", "KataImg", {259, 8, 62, 62}};

// The tick boxes have no caption of their own; a label stands beside each.
struct CheckSpec
{
    const char *name;
    const char *accessibleName;
    QRect geometry;
};

constexpr CheckSpec HiraCheck{"ChkHira", QT_TRANSLATE_NOOP("TClassicModeFrm", "Hiragana"), {33, 78, 14, 14}};
constexpr CheckSpec KataCheck{"ChkKata", QT_TRANSLATE_NOOP("TClassicModeFrm", "Katakana"), {252, 78, 14, 14}};

constexpr LabelLayout Labels[] = {
    //: Over the field that shows the card's romaji (the old spelling of "romaji").
    {.name = "Label1", .text = QT_TRANSLATE_NOOP("TClassicModeFrm", "Romanji"), .geometry = {151, 32, 58, 16},
     .pixelSize = UiFont::Large},
    {.name = "Label3", .text = QT_TRANSLATE_NOOP("TClassicModeFrm", "Hiragana"), .geometry = {56, 78, 52, 13}},
    {.name = "Label4", .text = QT_TRANSLATE_NOOP("TClassicModeFrm", "Katakana"), .geometry = {275, 78, 55, 13}},
};
// Within the group:
//: Over the choice of how many seconds each card shows.
constexpr LabelLayout PlayTimeLabel{.name = "Label2", .text = QT_TRANSLATE_NOOP("TClassicModeFrm", "Play time"),
                                    .geometry = {33, 22, 52, 13}};

struct ButtonSpec
{
    const char *name;
    const char *caption;
    QRect geometry; // within the group
    const char *glyph; // a strip of the normal and the disabled image
    void (TClassicModeFrm::*handler)();
    QKeyCombination key; // pressed anywhere in the window
};

constexpr ButtonSpec Buttons[] = {
    //: Starts showing the cards.  A small button.
    {"BGioca", QT_TRANSLATE_NOOP("TClassicModeFrm", "Play"), {248, 18, 57, 20}, ":/glyphs/play.png",
     &TClassicModeFrm::BGiocaClick, Qt::ControlModifier | Qt::Key_P},
    //: Stops showing the cards.  A small button.
    {"BStop", QT_TRANSLATE_NOOP("TClassicModeFrm", "Stop"), {248, 43, 57, 20}, ":/glyphs/stop.png",
     &TClassicModeFrm::BStopClick, Qt::ControlModifier | Qt::Key_S},
};
constexpr int GlyphImages = 2;
constexpr int GlyphSpacing = 2;

QCheckBox *addCheck(QWidget *parent, const CheckSpec &spec)
{
    auto *box = new QCheckBox(parent);
    box->setObjectName(QLatin1StringView(spec.name));
    box->setAccessibleName(TClassicModeFrm::tr(spec.accessibleName));
    box->setGeometry(spec.geometry);
    box->setChecked(true);
    return box;
}

void showEmpty(ImageControl *image)
{
    image->setPicture(namedBitmap(u"empty"), ImageControl::tr("blank"));
}

} // namespace

TClassicModeFrm::TClassicModeFrm(QWidget *parent)
    : TClassicModeFrm(Clock::steady(), Voice::program(), parent)
{
}

TClassicModeFrm::TClassicModeFrm(const Clock &clock, Voice &voice, QWidget *parent)
    : TFormWallPapered(parent)
    , m_clock(clock)
    , m_voice(voice)
    , m_schedule(clock)
    , m_hiraList(KanaPictureSet::hiragana())
    , m_kataList(KanaPictureSet::katakana())
{
    setObjectName(QStringLiteral("ClassicModeFrm"));
    //: The window's title; %1 is the program's name.
    setWindowTitle(tr("%1 - Classic Mode").arg(QStringLiteral("Torvelin")));
    setFont(UiFont::font());
    buildLayout();
    setLaidOutSize(this, clientSizeForOuter(OuterSize, FrameStyle::Sizeable));
    placeAt(this, Position);

    m_gioco = new QTimer(this);
    m_gioco->setObjectName(QStringLiteral("TGioco"));
    m_gioco->setSingleShot(true);
    // The gauge steps every 100 ms; a coarse timer could be 5 % late.
    m_gioco->setTimerType(Qt::PreciseTimer);
    connect(m_gioco, &QTimer::timeout, this, &TClassicModeFrm::TGiocoTimer);

    setWallPaperFromLook();
}

TClassicModeFrm::~TClassicModeFrm() = default;

void TClassicModeFrm::buildLayout()
{
    m_iraImg = addFramedPicture(this, HiraPicture);
    m_kataImg = addFramedPicture(this, KataPicture);
    // Either picture says the card, also where its script is not ticked.
    for (ImageControl *picture : {m_iraImg, m_kataImg})
        m_speakers.append(new SpeakingPicture(picture, m_voice, tr("Click to hear it")));
    for (ImageControl *picture : {m_iraImg, m_kataImg}) {
        addWriteIt(this, picture, [this, katakana = picture == m_kataImg](QPoint) {
            return kanaOfClip(m_speakers.constFirst()->clip(), katakana);
        });
    }

    m_edit = new QLineEdit(this);
    m_edit->setObjectName(QStringLiteral("Edit"));
    m_edit->setAccessibleName(tr("Romanji"));
    m_edit->setReadOnly(true);
    m_edit->setGeometry(EditGeometry);
    m_edit->installEventFilter(this);

    m_chkHira = addCheck(this, HiraCheck);
    m_chkKata = addCheck(this, KataCheck);

    auto *separator = new Bevel(Bevel::Shape::Box, this);
    separator->setObjectName(QStringLiteral("Bevel1"));
    separator->setGeometry(SeparatorGeometry);

    //: The title of the box of the quiz's settings.
    m_quizGrp = new FilledGroupBox(tr("Quiz option"), Look::field(QColor(QuizGroupColour)), this);
    m_quizGrp->setObjectName(QStringLiteral("QuizGrp"));
    m_quizGrp->setAccessibleName(m_quizGrp->title());
    m_quizGrp->setFont(UiFont::bold());
    m_quizGrp->setGeometry(QuizGroupGeometry);
    addCaption(m_quizGrp);

    for (const LabelLayout &label : Labels)
        addCaption(addLabel(this, label, tr(label.text)));
    addCaption(addLabel(m_quizGrp, PlayTimeLabel, tr(PlayTimeLabel.text)));

    m_playTime = new PlayTimeBox(m_quizGrp);
    m_playTime->setObjectName(QStringLiteral("QTime"));
    m_playTime->setAccessibleName(tr("Play time"));
    m_playTime->setRange(CardSchedule::MinPlayTime, CardSchedule::MaxPlayTime);
    m_playTime->setSingleStep(1);
    m_playTime->setValue(CardSchedule::MinPlayTime);
    m_playTime->setGeometry(PlayTimeGeometry);

    m_gauge = new Gauge(m_quizGrp);
    m_gauge->setObjectName(QStringLiteral("Gauge"));
    m_gauge->setGeometry(GaugeGeometry);

    for (const ButtonSpec &spec : Buttons) {
        auto *button = new FlatButton(m_quizGrp);
        button->setObjectName(QLatin1StringView(spec.name));
        button->setText(tr(spec.caption));
        button->setAccessibleName(button->text());
        button->setGlyphStrip(loadArtworkPixmap(QLatin1StringView(spec.glyph)), GlyphImages);
        button->setGlyphPlacement(FlatButton::GlyphPlacement::LeftCentred);
        button->setSpacing(GlyphSpacing);
        button->setGeometry(spec.geometry);
        // Tab reaches the button and Space presses it; a click still leaves
        // the focus in the play time.
        button->setFocusPolicy(Qt::TabFocus);
        connect(button, &QAbstractButton::clicked, this, spec.handler);

        // The key works wherever the focus is, the play time included: the
        // spin box keeps its own keys, and these are none of them.
        const QKeySequence key(spec.key);
        auto *shortcut = new QShortcut(key, this);
        connect(shortcut, &QShortcut::activated, button, &QAbstractButton::click);
        button->setToolTip(tr("Key: %1").arg(key.toString(QKeySequence::NativeText)));
        addCaption(button);
    }
}

void TClassicModeFrm::lookChanged()
{
    m_quizGrp->setFill(Look::field(QColor(QuizGroupColour)));
}

void TClassicModeFrm::showEvent(QShowEvent *event)
{
    // Coming back from the task bar is no new showing of the window.
    if (!event->spontaneous())
        FormShow();
    TFormWallPapered::showEvent(event);
}

void TClassicModeFrm::closeEvent(QCloseEvent *event)
{
    showChanges(m_schedule.close());
    m_gioco->stop();
    TFormWallPapered::closeEvent(event);
}

bool TClassicModeFrm::eventFilter(QObject *watched, QEvent *event)
{
    // The romaji field shows only what the quiz writes.  Qt's read-only line
    // edit keeps typing and pasting out, but it still tells an input method
    // that it takes text, and takes what the method commits.  Both are
    // refused here, so that a learner writing with a Japanese input method
    // cannot fill the field.
    if (watched == m_edit && m_edit->isReadOnly()) {
        if (event->type() == QEvent::InputMethod)
            return true;
        if (event->type() == QEvent::InputMethodQuery) {
            auto *query = static_cast<QInputMethodQueryEvent *>(event);
            if (query->queries() == Qt::ImEnabled) {
                query->setValue(Qt::ImEnabled, false);
                return true;
            }
        }
    }
    return TFormWallPapered::eventFilter(watched, event);
}

void TClassicModeFrm::FormShow()
{
    m_quizGrp->setEnabled(true);
    m_edit->setReadOnly(true);
    m_playTime->setFocus();
    HideAll();
}

void TClassicModeFrm::BGiocaClick()
{
    showChanges(m_schedule.play());
    armTimer();
}

void TClassicModeFrm::BStopClick()
{
    showChanges(m_schedule.stop());
    armTimer();
}

void TClassicModeFrm::TGiocoTimer()
{
    // The play-time box reads what is typed in it at once, always within
    // 1 to 15.
    m_schedule.setPlayTime(m_playTime->value());
    showChanges(m_schedule.timerFired());
    armTimer();
}

void TClassicModeFrm::armTimer()
{
    if (const auto deadline = m_schedule.nextDeadline())
        m_gioco->start(std::max(Clock::Duration::zero(), *deadline - m_clock.now()));
    else
        m_gioco->stop();
}

void TClassicModeFrm::HideAll()
{
    for (SpeakingPicture *speaker : m_speakers)
        speaker->setClip(QString());
    showEmpty(m_iraImg);
    showEmpty(m_kataImg);
}

void TClassicModeFrm::ApplyHiraka(int i)
{
    const struct
    {
        QCheckBox *box;
        const KanaPictureSet &set;
        ImageControl *image;
    } sides[] = {
        {m_chkKata, m_kataList, m_kataImg},
        {m_chkHira, m_hiraList, m_iraImg},
    };
    // The romaji comes after the play time, and a screen reader hears the
    // kana no sooner.
    for (const auto &side : sides) {
        if (side.box->isChecked())
            DrawKanaPicture(side.set, i, side.image, KanaNaming::Withheld);
        else
            showEmpty(side.image);
    }
}

void TClassicModeFrm::FillGauge(int progress)
{
    m_gauge->setProgress(progress);
}

void TClassicModeFrm::showChanges(const CardSchedule::Changes &changes)
{
    for (const CardSchedule::Change &change : changes) {
        switch (change.kind) {
        case CardSchedule::Change::Kind::ShowCard:
            showCard(change.card);
            break;
        case CardSchedule::Change::Kind::GaugeProgress:
            FillGauge(change.progress);
            break;
        case CardSchedule::Change::Kind::RevealRomaji:
            revealRomaji(change.card);
            break;
        case CardSchedule::Change::Kind::BlankCard:
            blankCard();
            break;
        }
    }
}

void TClassicModeFrm::showCard(const CardSchedule::Card &card)
{
    m_edit->clear();
    ApplyHiraka(card.index());
    for (SpeakingPicture *speaker : m_speakers)
        speaker->setClip(kanaClip(card.index()));
    m_gauge->setMinimum(1);
    m_gauge->setProgress(1);
    m_gauge->setMaximum(card.gaugeMaximum());
}

void TClassicModeFrm::revealRomaji(const CardSchedule::Card &card)
{
    m_edit->setText(romajiText(KanaRomaji, card.index()));
    // With the answer on show, the pictures may say which kana they are.
    const struct
    {
        const KanaPictureSet &set;
        ImageControl *image;
    } sides[] = {
        {m_kataList, m_kataImg},
        {m_hiraList, m_iraImg},
    };
    for (const auto &side : sides) {
        if (side.image->accessibleName() == withheldKanaPictureName(side.set))
            side.image->setAccessibleName(kanaPictureName(side.set, card.index()));
    }
    if (SayEachKana::run().isOn())
        m_voice.say(kanaClip(card.index()));
}

void TClassicModeFrm::blankCard()
{
    m_edit->clear();
    HideAll();
}
