// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "kana/GenLibsUnt.h"
#include "pictures/KanaPictures.h"
#include "rules/TypedAnswer.h"
#include "ui/FormWPed.h"

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QSize>

#include <array>
#include <optional>

class ColouredCaptionButton;
class DrillState;
class FlatButton;
class ImageControl;
class QCheckBox;
class QLabel;
class QPushButton;
class QTimer;

// Everything in which the hiragana and the katakana drill windows differ.
// Each twin unit holds one of these next to its window class.
struct DrillTwin
{
    enum class FirstPool {
        OnShow,   // the pool is first built when the window is shown
        OnCreate, // ... when it is created
    };
    enum class TabOrder {
        ButtonsFirst,  // Start, Exit, the row boxes, the hint button
        RowBoxesFirst, // the row boxes, Start, Exit, the hint button
    };
    struct Label
    {
        const char *name;
        const char *text;
        QRect geometry;
    };

    const char *name;   // the window's caption and component name
    QSize outerSize;    // frame included
    QPoint position;    // the outer frame's top-left corner on screen
    Label title;
    const char *panelName; // the raised panel behind the picture
    const char *panelCaption;
    const char *pictureName;
    QRect pictureGeometry; // inside the panel
    KanaPictureSet::Script script;
    const RomajiTable *answers;
    int rowBoxTop;      // y of CB0; each further box is one row lower
    std::optional<QRgb> hintTextColour; // none: the window's text colour
    const char *upperLineName; // the etched line above Start and Exit
    const char *lowerLineName; // the one between them and the hint button
    FirstPool firstPool;
    TabOrder tabOrder;
    bool hintAsksFirst; // the hint shows the "si" box before it colours
};

// The recognition drill window both twins are made of: the picture of the
// kana to recognise with the counters, the clock, Start, Exit and the hint
// on the left, the 46 romaji buttons in the gojuon rows with a tick box per
// row on the right.  The window holds only controls; the game is the
// DrillState of its twin's unit, which outlives it.
//
// While a kana is on display the learner may also type its romaji, whichever
// control holds the focus (the rules are TypedAnswer's); the buttons the
// letters point at stand raised, and a typed answer is a click on its button.
// The hint and Start have keys of their own, and so has the run's review
// (TDrillReviewFrm), which the Wrong and Hint counters open too.
class TSimpleDrillFrm : public TFormWallPapered
{
    Q_OBJECT

public:
    explicit TSimpleDrillFrm(const DrillTwin &twin, DrillState &state, QWidget *parent = nullptr);

    // What the picture panel says when Start finds no row ticked.
    static QString noRowPrompt();
    // What a screen reader hears about the button a hint marks red.
    static QString hintDescription();

    // The letters typed so far towards an answer.
    QString typedText() const { return m_typed.text(); }

Q_SIGNALS:
    // A key was refused with a beep.
    void keyRefused();

protected:
    void lookChanged() override;
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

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

    void BuildPool();
    void NextKana();
    void colourAnswers();
    void colourHintButton();
    KanaRowSet tickedRows() const;

    bool typeKey(const QKeyEvent *event);
    void takeTyped(const TypedAnswer::Step &step);
    void showTyped();
    void forgetTyped();
    void refuseKey();
    QStringList enabledCaptions() const;

    const DrillTwin &m_twin;
    DrillState &m_state;
    // The answer button the hint has turned red, until the next kana.
    FlatButton *m_marked = nullptr;
    TypedAnswer m_typed;
    bool m_askingHint = false; // the "si" box is open

    QLabel *m_panel = nullptr;
    ImageControl *m_picture = nullptr;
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
