// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pictures/KanaPictures.h"
#include "rules/ListeningRun.h"

#include <QObject>
#include <QString>

class DrillState;
class HearingSign;
class ImageControl;
class QAbstractButton;
class QAction;
class QLabel;
class QTimer;
class QWidget;
class Voice;

// A drill's listening mode, "Listen and Answer": the kana drawn is said, and
// a loudspeaker (HearingSign) stands where its picture would be until it is
// answered right; then the picture shows for a moment before the next kana
// is said.  Its key and the context menu of the drill's picture switch it;
// it is off in every new window.  The rules are ListeningRun's; this puts
// them on the drill's panel, which the drill window hands in, and speaks.
//
// The window calls it at each draw and answer; it asks the window for the
// next kana through nextWanted.
class ListeningDrill : public QObject
{
    Q_OBJECT

public:
    // The drill's controls the mode shows itself in.
    struct Controls
    {
        QLabel *panel;           // the raised panel, which the sign covers
        ImageControl *picture;   // the kana's picture, inside the panel
        QAbstractButton *hint;   // off while an answered kana shows
    };

    ListeningDrill(const Controls &controls, DrillState &state, KanaPictureSet::Script script, Voice &voice,
                   QWidget *window);

    bool isOn() const { return m_run.isOn(); }
    // The key's and the menu's switch.  Where no sound can play, it stays
    // off and the panel says so.  Going on waits for the voice to answer
    // whether it can be heard, without holding the window; a switch asked
    // for meanwhile is the same request.
    void toggle();

    // The window has drawn the next kana, or found none to draw.
    void kanaDrawn();
    // An answer the drill counted.  True when the mode draws the next kana
    // itself, later: the window must not draw now.
    bool answered(bool right);
    // False while an answered kana is on display: a click or a typed
    // answer then counts for nothing.
    bool takesAnswers() const { return m_run.takesAnswers(); }
    // Whether hearing the kana on display again counts as the hint.
    bool hearingIsHint() const { return m_run.hearingIsHint(); }

    // What the panel is called while a kana is to be heard, and what the
    // sign says it does.
    static QString questionName();
    static QString signName();
    // The note of the switch where no sound can play.
    static QString noSoundNote();
    // How long that note stays, unless clicked away or a kana is drawn.
    static constexpr int NoteTime = 5000; // ms

Q_SIGNALS:
    // The window is to draw the next kana: after an answered kana has shown,
    // or after a switch while a kana was on display.
    void nextWanted();

private:
    // The switch, once it is known whether a sound can be heard.
    void switchOver(bool canHear);
    void sayAgain();
    // Puts the mode's switch on the widget's context menu.
    void addMenu(QWidget *on);
    HearingSign *sign();
    // Puts the sign, the picture and the panel's name as the mode and the
    // drill stand.
    void place();
    void showNote(const QString &note, bool sounds);
    void hideNote();

    Controls m_controls;
    DrillState &m_state;
    Voice &m_voice;
    const KanaPictureSet &m_pictures;
    ListeningRun m_run;
    HearingSign *m_sign = nullptr;
    QAction *m_switch = nullptr;
    QTimer *m_showTimer = nullptr;
    QTimer *m_noteTimer = nullptr;
    bool m_asking = false; // the voice has not answered the switch yet
    // The panel's caption before the mode went on with no kana on display.
    QString m_before;
};
