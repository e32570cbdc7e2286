// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/CardSchedule.h"
#include "ui/FormWPed.h"
#include "speech/Voice.h"

class FilledGroupBox;
class FlatButton;
class Gauge;
class ImageControl;
class KanaPictureSet;
class QCheckBox;
class QLineEdit;
class QSpinBox;
class QTimer;
class SpeakingPicture;

// Classic Mode, the timed flash-card quiz: after Play a card comes every
// q + 2 seconds showing the hiragana and katakana of a random kana; a gauge
// fills for the play time q, then the romaji is revealed.  Stop blanks the
// card at once.  A click on either picture says the card's kana.
//
// The timing lives in CardSchedule, whose every call replies what to show;
// the window shows it and keeps one single-shot timer, TGioco, armed for the
// schedule's next deadline.  The event loop runs all the while, so the
// window moves, repaints, stops and closes during a fill like at any other
// time.
class TClassicModeFrm : public TFormWallPapered
{
    Q_OBJECT

public:
    explicit TClassicModeFrm(QWidget *parent = nullptr);
    // Runs the cards on the given clock and says the kana with voice; tests
    // pass a ManualClock and a voice of their own.
    explicit TClassicModeFrm(const Clock &clock, Voice &voice = Voice::program(), QWidget *parent = nullptr);
    ~TClassicModeFrm() override;

    const CardSchedule &schedule() const { return m_schedule; }
    // The card on screen, or the last one shown; number 0 before the first.
    const CardSchedule::Card &card() const { return m_schedule.card(); }

public Q_SLOTS:
    void BGiocaClick();
    void BStopClick();
    void TGiocoTimer();

protected:
    void lookChanged() override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildLayout();
    void FormShow();
    void HideAll();
    // Shows the kana of catalogue index i in the ticked scripts.
    void ApplyHiraka(int i);
    void FillGauge(int progress);
    void armTimer();

    void showChanges(const CardSchedule::Changes &changes);
    void showCard(const CardSchedule::Card &card);
    void revealRomaji(const CardSchedule::Card &card);
    void blankCard();

    const Clock &m_clock;
    Voice &m_voice;
    CardSchedule m_schedule;
    const KanaPictureSet &m_hiraList;
    const KanaPictureSet &m_kataList;

    QLineEdit *m_edit = nullptr;
    FilledGroupBox *m_quizGrp = nullptr;
    Gauge *m_gauge = nullptr;
    QSpinBox *m_playTime = nullptr;
    ImageControl *m_iraImg = nullptr;
    ImageControl *m_kataImg = nullptr;
    QTimer *m_gioco = nullptr;
    QCheckBox *m_chkKata = nullptr;
    QCheckBox *m_chkHira = nullptr;
    // The pictures' voices: each says the card on show, blank or not.
    QList<SpeakingPicture *> m_speakers;
};
