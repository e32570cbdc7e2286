// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "kana/GenLibsUnt.h"
#include "modes/DrillKeyboard.h"
#include "modes/DrillTwin.h"
#include "ui/FormWPed.h"

#include <array>
#include <functional>

class ColouredCaptionButton;
class DrillState;
class FlatButton;
class ImageControl;
class QCheckBox;
class QLabel;
class QPushButton;
class QTimer;
class SpeakingPicture;

// The recognition drill window both twins are made of: the picture of the
// kana to recognise with the counters, the clock, Start, Exit and the hint
// on the left, the 46 romaji buttons in the gojuon rows with a tick box per
// row on the right.  The window holds only controls; the game is the
// DrillState of its twin's unit, which outlives it.
//
// While a kana is on display the learner may also type its romaji, whichever
// control holds the focus; the buttons the letters point at stand raised,
// and a typed answer is a click on its button.  The hint and Start have keys
// of their own, and so has the run's review (TDrillReviewFrm), which the
// Wrong and Hint counters open too.  A click on the picture, or its key,
// says the kana, which counts as the hint.  Which key does what is
// DrillKeyboard's; the window does it.
enum class DrillScript : int;

class TSimpleDrillFrm : public TFormWallPapered
{
    Q_OBJECT

public:
    explicit TSimpleDrillFrm(const DrillTwin &twin, DrillState &state, QWidget *parent = nullptr);

    // What the picture panel says when Start finds no row ticked.
    static QString noRowPrompt();
    // What a screen reader hears about the button a hint marks red, and
    // about the buttons the letters typed point at.
    static QString hintDescription();
    static QString matchDescription();
    // What it hears the picture panel called while a kana is on display.
    static QString questionName();
    // What the tooltips of the picture and the answer buttons say of typing.
    static QString typingNote();

    // The letters typed so far towards an answer.
    QString typedText() const { return m_keyboard.typed(); }

    // What a refused key sounds: QApplication::beep unless a test has put
    // another in place, to count the beeps the desktop would hear.
    // Installing one returns the one it replaces; an empty function puts
    // QApplication::beep back.
    using Beeper = std::function<void()>;
    static Beeper setBeeper(Beeper beeper);

Q_SIGNALS:
    // A key was refused with a beep.
    void keyRefused();

protected:
    void lookChanged() override;
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildLeftColumn();
    void buildRightColumn();
    void buildTabOrder();

    void ResetClick();
    void ExitClick();
    void TakeHintClick();
    void TempoTimer();
    void ButtonClick(FlatButton *sender);
    void CBClick(int row);
    void openReview();
    // The clip of the kana on display; empty with none.
    QString shownClip() const;
    // The drill's part in the learner's progress: what the next draw weighs,
    // and every answer handed on to be kept.
    DrillScript progressScript() const;
    void keepLastAnswer();
    void toggleDueFirst();
    void hintByListening();

    void BuildPool();
    void NextKana();
    void colourAnswers();
    void colourHintButton();
    KanaRowSet tickedRows() const;

    void act(const DrillKeyboard::Reply &reply);
    void raiseButtons(const QStringList &captions);
    void describeAnswer(FlatButton *button);
    void tellTyped(bool refused);
    QStringList enabledCaptions() const;

    const DrillTwin &m_twin;
    DrillState &m_state;
    // The answer button the hint has turned red, until the next kana.
    FlatButton *m_marked = nullptr;
    DrillKeyboard m_keyboard;
    bool m_askingHint = false; // the "si" box is open

    QLabel *m_panel = nullptr;
    ImageControl *m_picture = nullptr;
    SpeakingPicture *m_speaker = nullptr;
    QLabel *m_wrong = nullptr;
    QLabel *m_hint = nullptr;
    QLabel *m_right = nullptr;
    QLabel *m_timeLabel = nullptr;
    QPushButton *m_reset = nullptr;
    QPushButton *m_exit = nullptr;
    ColouredCaptionButton *m_takeHint = nullptr;
    QTimer *m_tempo = nullptr;
    std::array<FlatButton *, KanaCount> m_buttons{};
    std::array<QCheckBox *, KanaRowCount> m_rowBoxes{};
};
