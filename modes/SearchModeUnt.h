// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/FormWPed.h"
#include "speech/Voice.h"

class ImageControl;
class QLineEdit;
class SpeakingPicture;

// The Search window: the learner types a romaji and sees that kana in both
// scripts, hiragana on the left and katakana on the right, and hears it on a
// click on either picture or on Return.  The pictures
// follow the text at every change; any text that is not exactly one of the
// catalogue's romaji shows the blank picture in both frames.
//
// What the frames show depends on the text alone: the window keeps no other
// state.
class TSearchModeFrm : public TFormWallPapered
{
    Q_OBJECT

public:
    explicit TSearchModeFrm(QWidget *parent = nullptr);
    // Says the kana with voice.
    explicit TSearchModeFrm(Voice &voice, QWidget *parent = nullptr);

    QLineEdit *Edit() const { return m_edit; }
    ImageControl *IraImg() const { return m_iraImg; }
    ImageControl *KataImg() const { return m_kataImg; }

public Q_SLOTS:
    // Looks the text up in the catalogue and shows what it found.
    void EditChange();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildLayout(Voice &voice);
    // Shows the kana of catalogue index i (0 to 45) in both frames.
    void ShowKana(int i);
    // Return in the edit: says the kana found, as a click on a frame does.
    void sayKana();
    // What a click on either frame says; empty while they are blank.
    void setClip(const QString &clip);

    QLineEdit *m_edit = nullptr;
    ImageControl *m_iraImg = nullptr;
    ImageControl *m_kataImg = nullptr;
    QList<SpeakingPicture *> m_speakers;
};
