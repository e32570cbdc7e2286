// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "kana/GenLibsUnt.h"
#include "modes/DrillKeyboard.h"
#include "modes/DrillTwin.h"
#include "store/ProgressStore.h"
#include "ui/FormWPed.h"

#include <QList>

#include <functional>
#include <memory>

class ColouredCaptionButton;
class DrillAnswerPad;
class DrillProgress;
class DrillQuestionPanel;
class DrillScoreBoard;
class DrillState;
class FlatButton;
class ImageControl;
class ListeningDrill;
class ProgressKeeper;
class QLabel;
class QPushButton;
class QTimer;
class SpeakingPicture;
class Voice;

// The recognition drill window both twins are made of: the picture of the
// kana to recognise with the counters and the clock (DrillScoreBoard),
// Start, Exit and the hint on the left, the 46 romaji buttons in the gojuon
// rows with a tick box per row on the right (DrillAnswerPad).  The window
// holds only controls; the game is the DrillState of its twin's unit, which
// outlives it.
//
// While a kana is on display the learner may also type its romaji, whichever
// control holds the focus; the buttons the letters point at stand raised,
// and a typed answer is a click on its button.  The hint and Start have keys
// of their own, and so has the run's review (TDrillReviewFrm), which the
// Wrong and Hint counters open too.  A click on the picture, or its key,
// says the kana, which counts as the hint; so does "Write it" on the kana
// on display, whose Writing window shows its romaji.  Which key does what is
// DrillKeyboard's; the window does it.  In the listening mode
// (ListeningDrill) each kana is heard rather than shown.
//
// Every answer goes on to the learner's progress (DrillProgress), which
// also draws the kana due first when the learner asks.  A drill of chosen
// kana (the run's misses, the kana due) has a pool of exactly those, shown
// by the buttons left enabled, and a state of its own: the twin's drill
// keeps its run.
class TSimpleDrillFrm : public TFormWallPapered
{
    Q_OBJECT

public:
    // What a refused key sounds; an empty one is the desktop's bell
    // (QApplication::beep).  Tests count the beeps with their own.
    using Beeper = std::function<void()>;

    // The kana are said with voice; the answers go to progress.
    explicit TSimpleDrillFrm(const DrillTwin &twin, DrillState &state, Voice &voice, ProgressKeeper &progress,
                             Beeper beep, QWidget *parent = nullptr);
    // A drill of exactly these kana (catalogue indices); its title names
    // the script and then `what`, such as "the kana missed in the run".
    TSimpleDrillFrm(const DrillTwin &twin, const QList<int> &kana, const QString &what, Voice &voice,
                    ProgressKeeper &progress, QWidget *parent = nullptr);
    ~TSimpleDrillFrm() override;

    // What the picture panel says when Start finds no row ticked.
    static QString noRowPrompt();
    // What a screen reader hears the picture panel called while a kana is
    // on display.
    static QString questionName();

    // The letters typed so far towards an answer.
    QString typedText() const { return m_keyboard.typed(); }

Q_SIGNALS:
    // A key was refused with a beep.
    void keyRefused();
    // The learner asks for a drill of these kana, from the run's review;
    // the shell opens it over this window.
    void drillRequested(DrillScript script, const QList<int> &kana, const QString &what);
    // The learner asks for the Progress window: the drill's key or its
    // review.
    void progressRequested();

protected:
    void lookChanged() override;
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    TSimpleDrillFrm(const DrillTwin &twin, DrillState *state, const QList<int> &kana, const QString &what,
                    Voice &voice, ProgressKeeper &progress, Beeper beep, QWidget *parent);
    void buildLeftColumn();
    void buildRightColumn();
    void buildTabOrder();
    void buildDueFirstMark();

    void ResetClick();
    void ExitClick();
    void TakeHintClick();
    void TempoTimer();
    void ButtonClick(FlatButton *sender);
    void CBClick(int row);
    void openReview();
    void drillMisses(const QList<int> &kana);
    void hintByListening(const QString &clip);
    // Writing the kana on display shows its answer: the hint, once a kana.
    void hintByWriting(QChar kana);

    void BuildPool();
    void NextKana();
    void colourHintButton();

    void act(const DrillKeyboard::Reply &reply);

    const DrillTwin &m_twin;
    std::unique_ptr<DrillState> m_ownState; // a drill of chosen kana's
    DrillState &m_state;
    QList<int> m_only; // the chosen kana, if any
    DrillProgress *m_progress = nullptr;
    DrillKeyboard m_keyboard;
    Voice &m_voice;
    Beeper m_beep;
    bool m_askingHint = false; // the "si" box is open

    DrillQuestionPanel *m_panel = nullptr;
    ImageControl *m_picture = nullptr;
    SpeakingPicture *m_speaker = nullptr;
    ListeningDrill *m_listening = nullptr;
    DrillScoreBoard *m_board = nullptr;
    QPushButton *m_reset = nullptr;
    QPushButton *m_exit = nullptr;
    ColouredCaptionButton *m_takeHint = nullptr;
    QTimer *m_tempo = nullptr;
    DrillAnswerPad *m_pad = nullptr;
    QLabel *m_dueFirstMark = nullptr; // shown while due first is on
};
